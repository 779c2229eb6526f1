#pragma once
// JPEG decoding for the image codec, through the system's libjpeg-turbo: a decoder hardened
// against crafted files (the codec's own decoder for PNG wrote past a table on such a JPEG).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/ImageCodec.h"

namespace engine::image_codec {

// Whether the bytes start like a JPEG file (SOI marker then another marker).
bool LooksLikeJpeg(const std::vector<std::uint8_t>& bytes);

// The picture (bottom row first, as Decode gives it), or nullopt with the reason in *error. The
// size is checked against the limits from the header alone, before any pixel memory is taken.
std::optional<Image> DecodeJpeg(const std::vector<std::uint8_t>& bytes, int maxSide, std::int64_t maxPixels,
                                       std::string* error);

}  // namespace engine::image_codec
