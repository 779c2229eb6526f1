/*
 * Works on textures as flat arrays of pixels stored row by row. CombineTexture copies its source
 * through InstanceTexture, asks GetIndex where each logo pixel lands and blends it there, while
 * CreateColorTexture builds on CreateTexture and then fills the pixels. The functions keep no
 * state between calls. Those that write pixels call Apply after the last write, and CreateTexture
 * leaves that call to whoever fills the texture.
 */
#include "gallery/TextureUtility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"

namespace {

bool HasAlpha(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::RGB24:
        case engine::TextureFormat::RGB565:
        case engine::TextureFormat::DXT1:
            return false;
        // A format not listed above counts as having alpha, so CreateTexture leaves its pixels as
        // the texture's constructor set them.
        default:
            return true;
    }
}

// The cast drops the fraction before multiplying back: 725 / 8 is 90.625, which becomes 90 and
// then 720. A side under 8 becomes 0.
int FloorToMultipleOf8(float side) { return static_cast<int>(side / 8.0f) * 8; }

}  // namespace

engine::Vector2 TextureUtility::GetFitScreenshotSize(engine::Vector2 initSize) {
    const int screenWidth = engine::Screen::width;
    const int screenHeight = engine::Screen::height;
    engine::Vector2 size(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    const float initMax = std::max(initSize.x, initSize.y);
    const float screenMax = std::max(size.x, size.y);
    // Only the longer sides are compared, so the result keeps the screen's orientation whatever
    // the orientation of initSize. A request as large as the screen or larger gets the plain
    // screen size, floored.
    if (initMax < screenMax) {
        // A multiple of 0.05 not above the exact ratio; the small bias keeps 0.8 from becoming
        // 0.75 when the division lands a hair under a whole number of steps.
        const float factor = std::trunc(initMax / screenMax / 0.05f + 1e-4f) * 0.05f;
        size = engine::Vector2(size.x * factor, size.y * factor);
    }
    // Each side is floored on its own, so the result's proportions can differ slightly from the
    // screen's.
    size = engine::Vector2(static_cast<float>(FloorToMultipleOf8(size.x)),
                           static_cast<float>(FloorToMultipleOf8(size.y)));
    engine::Log("Screen Size (" + std::to_string(screenWidth) + ", " + std::to_string(screenHeight) +
                "), Target Size (" + std::to_string(static_cast<int>(size.x)) + ", " +
                std::to_string(static_cast<int>(size.y)) + ")");
    return size;
}

std::shared_ptr<engine::Texture2D> TextureUtility::CombineTexture(
    const std::shared_ptr<engine::Texture2D>& source, const std::shared_ptr<engine::Texture2D>& logoTexture,
    engine::TextAnchor logoAnchor, float logoAlpha) {
    // This path returns the same object and not a copy, so a caller that changes the result
    // changes the source too. A null source comes back as null.
    if (!logoTexture || !source) return source;
    // Blending reads from source and writes to the copy, which leaves the caller's picture
    // unchanged.
    auto result = InstanceTexture(*source);
    std::vector<engine::Color32>& colors = result->pixels;
    const std::vector<engine::Color32>& logoPixels = logoTexture->pixels;
    const std::vector<engine::Color32>& sourcePixels = source->pixels;
    if (logoTexture->width > source->width || logoTexture->height > source->height)
        engine::LogWarning("Screenshot logo " + std::to_string(logoTexture->width) + "x" +
                           std::to_string(logoTexture->height) + " is larger than the picture; it is clipped");
    for (int i = 0; i < logoTexture->width; ++i) {
        for (int j = 0; j < logoTexture->height; ++j) {
            const PixelPosition big = GetIndex(logoAnchor, *logoTexture, *source, i, j);
            // A logo larger than the picture yields positions outside it. With a logo 100 wide
            // centred on a picture 80 wide the offset is -10, so columns 0 to 9 and 90 to 99 are
            // skipped; without this test they would index wrong or missing pixels.
            if (big.x < 0 || big.y < 0 || big.x >= source->width || big.y >= source->height) continue;
            // The casts come before the multiplication so that the index is computed in size_t and
            // not in int.
            const size_t target = static_cast<size_t>(big.x) + static_cast<size_t>(big.y) * source->width;
            const engine::Color s = sourcePixels[target];
            const engine::Color l = logoPixels[static_cast<size_t>(i) + static_cast<size_t>(j) * logoTexture->width];
            // The logo's weight is its own alpha times the overall strength: 0.5 and 0.5 give
            // 0.25, a quarter logo and three quarters picture. The picture's alpha is kept as it
            // was.
            const float a = l.a * logoAlpha;
            colors[target] = engine::Color(l.r * a + s.r * (1 - a), l.g * a + s.g * (1 - a),
                                           l.b * a + s.b * (1 - a), s.a);
        }
    }
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateTexture(int width, int height,
                                                                 engine::TextureFormat format, bool /*mipmap*/) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    if (!HasAlpha(format))
        std::fill(texture->pixels.begin(), texture->pixels.end(), engine::Color32(0, 0, 0, 255));
    return texture;
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateColorTexture(const engine::Color& targetColor,
                                                                      engine::Vector2 size) {
    // The casts drop fractions, so a size of 8.9 makes a side of 8.
    return CreateColorTexture(targetColor, static_cast<int>(size.x), static_cast<int>(size.y));
}

std::shared_ptr<engine::Texture2D> TextureUtility::CreateColorTexture(const engine::Color& targetColor,
                                                                      int width, int height) {
    auto texture = CreateTexture(width, height, engine::TextureFormat::RGB24);
    engine::Color opaque = targetColor;
    opaque.a = 1.0f;  // the texture has no alpha channel
    std::fill(texture->pixels.begin(), texture->pixels.end(), engine::Color32(opaque));
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> TextureUtility::InstanceTexture(const engine::Texture2D& source) {
    auto copy = std::make_shared<engine::Texture2D>(source);
    copy->Apply();
    return copy;
}

std::shared_ptr<engine::Texture2D> TextureUtility::ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                                int targetHeight) {
    auto result = std::make_shared<engine::Texture2D>(targetWidth, targetHeight);
    // Samples start at 0 and stop one step short of 1: a width of 4 reads at 0, 0.25, 0.5 and
    // 0.75. The float casts matter, since integer division would give 0 for every x and y.
    for (int y = 0; y < result->height; ++y)
        for (int x = 0; x < result->width; ++x)
            result->pixels[static_cast<size_t>(LengthIndex(result->width, result->height, x, y))] =
                source.GetPixelBilinear(static_cast<float>(x) / result->width,
                                        static_cast<float>(y) / result->height);
    result->Apply();
    return result;
}

std::shared_ptr<engine::Texture2D> TextureUtility::ScaleTexture(const engine::Texture2D& source,
                                                                engine::Vector2 targetSize) {
    return ScaleTexture(source, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

// Index of a pixel in row order: with width 8, pixel (3, 2) is at 3 + 8 * 2 = 19. The height plays
// no part, and nothing checks that x and y are in range.
int TextureUtility::LengthIndex(int width, int /*height*/, int x, int y) { return x + width * y; }

// The anchor's number is split into a column and a row of a 3 by 3 grid: 5 gives column 2 and row
// 1, the middle right. The result may lie outside the big texture when the small one is larger, so
// the caller has to clip.
PixelPosition TextureUtility::GetIndex(engine::TextAnchor anchor, const engine::Texture2D& small,
                                       const engine::Texture2D& big, int smallX, int smallY) {
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    PixelPosition at;
    // When the widths differ by an odd number, centring drops the half pixel: 9 and 4 give an
    // offset of 2.
    if (column == 0) at.x = smallX;
    else if (column == 1) at.x = smallX + (big.width - small.width) / 2;
    else at.x = big.width + smallX - small.width;
    // Rows count up from the bottom edge, so the lower anchor needs no offset and the upper one
    // needs the full difference in height.
    if (row == 2) at.y = smallY;
    else if (row == 1) at.y = smallY + (big.height - small.height) / 2;
    else at.y = big.height + smallY - small.height;
    return at;
}

// Opacity of two layers stacked: 0.5 over 0.5 gives 0.75, and the result stays within 0 to 1 when
// both inputs do.
float TextureUtility::CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }

// Lays the second value over the first, which is treated as opaque because its alpha is not read:
// 1.0 at alpha 0.25 over 0.2 gives 0.25 + 0.15 = 0.4.
float TextureUtility::CaculateCombineRGB(float rgb1, float /*alpha1*/, float rgb2, float alpha2) {
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
}

// The same blend that CombineTexture applies to each pixel, for a single pair of colours; the
// source's alpha passes through unchanged.
engine::Color TextureUtility::CaculateCombineColor(const engine::Color& sourceColor,
                                                   const engine::Color& additionColor, float additionStrength) {
    const float a = additionColor.a * additionStrength;
    return {additionColor.r * a + sourceColor.r * (1 - a), additionColor.g * a + sourceColor.g * (1 - a),
            additionColor.b * a + sourceColor.b * (1 - a), sourceColor.a};
}

