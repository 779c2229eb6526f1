#pragma once
// Six square faces seen from one point: reflections rendered from a camera, skies.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextureFormat.h"
#include "engine/resources/Asset.h"

namespace engine {

enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

class Cubemap : public Asset {
public:
    Cubemap() = default;
    // A side outside 1..2048 is logged and gives an empty cubemap.
    Cubemap(int size, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    int width() const { return size_; }
    int height() const { return size_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Out-of-range faces or coordinates read clear and ignore writes.
    Color GetPixel(CubemapFace face, int x, int y) const;
    void SetPixel(CubemapFace face, int x, int y, const Color& color);
    std::vector<Color> GetPixels(CubemapFace face) const;
    // The array must hold width * height colours; otherwise nothing changes.
    bool SetPixels(const std::vector<Color>& colors, CubemapFace face);
    void Fill(CubemapFace face, const Color& color);
    // Marks pixel edits as finished; there is no GPU copy headless.
    void Apply() {}

private:
    int FaceIndex(CubemapFace face) const;  // -1 for a bad face or an empty cubemap
    bool Inside(int x, int y) const;

    int size_ = 0;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    std::array<std::vector<Color32>, 6> faces_;
};

}  // namespace engine
