/*
 * Keeps an RGBA8 image as one flat pixel array and offers texel access, filtered sampling,
 * resizing and PNG/JPEG conversion on it. Reads and encoders first ask HasPixels, because width,
 * height and pixels are public and can disagree. Writers raise revision_ on entry, so a refused
 * call counts too, and they check their input before touching the image. Encoding and decoding are
 * left to image_codec, and rows pass to and from it without a flip here.
 */
#include "engine/resources/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/ImageCodec.h"

namespace engine {
namespace {

// Maps a texel index into 0..size - 1, and size must be positive. C++ % keeps the sign of the
// dividend, so with size 4 Repeat turns -1 into -1, then 3, while Clamp turns it into 0.
int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        const int wrapped = i % size;
        return wrapped < 0 ? wrapped + size : wrapped;
    }
    return std::clamp(i, 0, size - 1);
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

Texture2D::Texture2D(int initialWidth, int initialHeight) {
    if (!Resize(initialWidth, initialHeight)) Resize(0, 0);
}

// The side limits alone would let 16384 x 16384 through, which is four times kMaxPixels; 16384 x
// 4096 meets the budget exactly and passes. Zero sides are valid and mean an empty texture.
bool Texture2D::IsValidSize(int w, int h) {
    return w >= 0 && h >= 0 && w <= kMaxSide && h <= kMaxSide && static_cast<std::int64_t>(w) * h <= kMaxPixels;
}

bool Texture2D::HasPixels() const {
    // Guards against fields edited out of step with each other.
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
}

// Unchecked: the caller must have tested HasPixels, as a zero side would break Wrap.
Color32 Texture2D::Texel(int x, int y) const {
    return pixels[static_cast<size_t>(Wrap(y, height, wrapMode)) * width + Wrap(x, width, wrapMode)];
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!HasPixels()) return Color::clear();
    return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    ++revision_;
    if (!HasPixels() || x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * width + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    return std::vector<Color>(pixels.begin(), pixels.end());
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    ++revision_;
    // HasPixels also refuses an empty array for an empty texture, where the two sizes agree at 0.
    if (colors.size() != pixels.size() || !HasPixels()) {
        LogError("Texture2D: SetPixels got " + std::to_string(colors.size()) + " colours for a " +
                 SizeText(width, height) + " texture '" + name + "'");
        return false;
    }
    std::transform(colors.begin(), colors.end(), pixels.begin(), [](const Color& c) { return Color32(c); });
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    ++revision_;
    if (colors.size() != pixels.size() || !HasPixels()) {
        LogError("Texture2D: SetPixels32 got " + std::to_string(colors.size()) + " colours for a " +
                 SizeText(width, height) + " texture '" + name + "'");
        return false;
    }
    pixels = colors;
    return true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!HasPixels() || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // Far outside 0..1 the float-to-int conversion would overflow; only the fraction matters
    // for Repeat and only the edge for Clamp.
    if (wrapMode == TextureWrapMode::Repeat) {
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, -1.0f, 2.0f);
        v = std::clamp(v, -1.0f, 2.0f);
    }
    // Shifts to texel-centre space, where whole numbers are centres. With width 2 and u = 0, x is
    // -0.5, so x0 is -1 and tx 0.5: Repeat blends texels 1 and 0 equally, while Clamp reads texel
    // 0 twice.
    const float x = u * width - 0.5f;
    const float y = v * height - 0.5f;
    // floor before the cast matters for negative x, since a plain cast rounds -0.5 to 0 and would
    // make tx negative.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = x - x0;
    const float ty = y - y0;
    const Color bottom = Color::LerpUnclamped(Texel(x0, y0), Texel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

bool Texture2D::Resize(int newWidth, int newHeight) {
    ++revision_;
    if (!IsValidSize(newWidth, newHeight)) {
        LogError("Texture2D: refused size " + SizeText(newWidth, newHeight) + " for '" + name + "'");
        return false;
    }
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<size_t>(newWidth) * newHeight, Color32(0, 0, 0, 0));
    return true;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& pngOrJpg) {
    ++revision_;
    std::string error;
    // Decodes into a separate image under the same limits as Resize, so a failure leaves the
    // current size and pixels as they were.
    std::optional<image_codec::Image> image = image_codec::Decode(pngOrJpg, kMaxSide, kMaxPixels, &error);
    if (!image) {
        LogError("Texture2D: could not decode image data for '" + name + "': " + error);
        return false;
    }
    width = image->width;
    height = image->height;
    pixels = std::move(image->pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!HasPixels()) {
        LogError("Texture2D: nothing to encode in " + SizeText(width, height) + " texture '" + name + "'");
        return {};
    }
    // An empty result is the codec's failure signal; it is logged and handed on to the caller.
    std::vector<std::uint8_t> png = image_codec::EncodePng(width, height, pixels);
    if (png.empty()) LogError("Texture2D: PNG encoding failed for '" + name + "'");
    return png;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (!HasPixels()) {
        LogError("Texture2D: nothing to encode in " + SizeText(width, height) + " texture '" + name + "'");
        return {};
    }
    std::vector<std::uint8_t> jpg = image_codec::EncodeJpg(width, height, pixels, std::clamp(quality, 1, 100));
    if (jpg.empty()) LogError("Texture2D: JPEG encoding failed for '" + name + "'");
    return jpg;
}

}  // namespace engine
