#pragma once
// PNG/JPEG decoding and encoding for Texture2D. Pixel rows here are bottom row first, the
// engine's convention; the codec flips to and from the files' top-first order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine::image_codec {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// nullopt with the reason in *error for anything that is not a PNG or JPEG within the
// texture size limits.
std::optional<Image> Decode(const std::vector<std::uint8_t>& bytes, int maxSide, std::int64_t maxPixels,
                            std::string* error);
// Empty on failure. quality is 1..100.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels);
std::vector<std::uint8_t> EncodeJpg(int width, int height, const std::vector<Color32>& pixels, int quality);

}  // namespace engine::image_codec
