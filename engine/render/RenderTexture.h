#pragma once
// A texture cameras draw into (mini-maps, captures of a set of cameras, reflections). Headless it
// holds the colour a camera cleared it to; pixels are filled only when someone reads them, so a
// camera drawing into a texture every frame costs nothing until the texture is looked at.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureFormat.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Texture2D.h"

namespace engine {

class RenderTexture : public Asset {
public:
    static constexpr int kMaxSide = Texture2D::kMaxSide;

    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width = 256;
    int height = 256;
    int depth = 24;  // bits of depth buffer: 0, 16 or 24
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    bool useMipMap = false;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Makes the colour buffer (transparent black) at the current size; false with an error for a
    // size outside 1..kMaxSide. Drawing into a texture that is not created creates it.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // Every pixel becomes the colour, on the next read.
    void Clear(const Color& color);
    // The pixels whose centres lie inside area (in pixels) become the colour.
    void FillRect(const Rect& area, const Color& color);
    // Row by row from the bottom; empty while not created.
    const std::vector<Color32>& pixels() const;
    Color GetPixel(int x, int y) const;
    // A GPU backend hands back what it drew (width * height, row by row from the bottom); a
    // buffer of another size is ignored.
    void StoreDrawnPixels(std::vector<Color32> drawn);

    // The texture that ReadPixels reads from; null means the screen. Held weakly, so a texture
    // freed while active stops being read rather than dangling.
    static std::shared_ptr<RenderTexture> active() { return active_.lock(); }
    static void SetActive(const std::shared_ptr<RenderTexture>& texture) { active_ = texture; }

private:
    bool created_ = false;
    mutable std::vector<Color32> pixels_;
    mutable std::optional<Color32> pendingClear_;
    static inline std::weak_ptr<RenderTexture> active_;
};

}  // namespace engine
