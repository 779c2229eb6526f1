#pragma once
// Pixel operations of the screenshot gallery: fitting a capture size to the screen, scaling,
// stamping a logo and making plain textures. Pixel (0, 0) is the lower-left corner.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextureFormat.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/TextAnchor.h"


struct PixelPosition {
    int x = 0;
    int y = 0;
};

class TextureUtility {
public:
    // The screen size, scaled down by a multiple of 0.05 when initSize's larger side is below
    // the screen's, each side floored to a multiple of 8.
    static engine::Vector2 GetFitScreenshotSize(engine::Vector2 initSize);

    // A new texture: source with the logo blended in at the anchor. Without a logo the source
    // itself comes back. A logo larger than the source is clipped to it.
    static std::shared_ptr<engine::Texture2D> CombineTexture(const std::shared_ptr<engine::Texture2D>& source,
                                                             const std::shared_ptr<engine::Texture2D>& logoTexture,
                                                             engine::TextAnchor logoAnchor, float logoAlpha);

    // Textures keep RGBA8 in memory; a format without alpha gives opaque black pixels, one with
    // alpha transparent black. No texture here has mip maps.
    static std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height, engine::TextureFormat format,
                                                            bool mipmap = false);
    static std::shared_ptr<engine::Texture2D> CreateColorTexture(const engine::Color& targetColor,
                                                                 engine::Vector2 size);
    static std::shared_ptr<engine::Texture2D> CreateColorTexture(const engine::Color& targetColor, int width,
                                                                 int height);
    static std::shared_ptr<engine::Texture2D> InstanceTexture(const engine::Texture2D& source);
    // Bilinear sampling at (x / w, y / h) for every result pixel.
    static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                           int targetHeight);
    static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source,
                                                           engine::Vector2 targetSize);

    static int LengthIndex(int width, int height, int x, int y);
    // Where pixel (smallX, smallY) of the small texture lands in the big one for the anchor.
    static PixelPosition GetIndex(engine::TextAnchor anchor, const engine::Texture2D& small,
                                  const engine::Texture2D& big, int smallX, int smallY);
    static float CaculateCombineAlpha(float alpha1, float alpha2);
    static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2);
    static engine::Color CaculateCombineColor(const engine::Color& sourceColor, const engine::Color& additionColor,
                                              float additionStrength);
};

