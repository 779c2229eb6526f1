#pragma once
// An RGBA8 image in memory. Row 0 is the BOTTOM row (y grows upwards); PNG/JPEG files store
// the top row first, so decoding and encoding flip.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Asset {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;  // 256 MiB of RGBA8

    Texture2D() = default;
    // Transparent black. A negative or oversized size is logged and gives an empty texture.
    Texture2D(int initialWidth, int initialHeight);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, row by row from the bottom
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Coordinates outside the texture are clamped to the edge; an empty texture gives clear.
    Color GetPixel(int x, int y) const;
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    // The array must hold exactly width * height colours; otherwise nothing changes.
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels32(const std::vector<Color32>& colors);
    // u, v in 0..1 across the texture, texel centres at (i + 0.5) / size; outside that range
    // the wrap mode clamps or repeats.
    Color GetPixelBilinear(float u, float v) const;

    // Marks edits made straight to `pixels` as finished, so a GPU copy is uploaded again.
    void Apply() { ++revision_; }
    // Counts edits, so a GPU backend knows when its copy is stale.
    unsigned revision() const { return revision_; }
    // New size with transparent pixels; false (nothing changes) for an invalid size.
    bool Resize(int newWidth, int newHeight);

    // Replaces size and pixels from PNG or JPEG bytes; false with an error line (and the
    // texture unchanged) when they do not decode.
    bool LoadImage(const std::vector<std::uint8_t>& pngOrJpg);
    // Empty (with an error line) for an empty texture.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Alpha is dropped; quality is clamped to 1..100.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

private:
    bool HasPixels() const;
    static bool IsValidSize(int width, int height);
    Color32 Texel(int x, int y) const;  // wrap mode applied

    unsigned revision_ = 0;
};

}  // namespace engine
