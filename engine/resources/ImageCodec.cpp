#include "engine/resources/ImageCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/resources/JpegDecode.h"

// The stb implementations live here and only here. Static linkage keeps them private to this
// file, so another library bundling stb cannot clash with ours at link time. JPEG goes through
// libjpeg-turbo instead: this stb's JPEG reader writes past its Huffman tables on a crafted file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine::image_codec {
namespace {

static_assert(sizeof(Color32) == 4, "Color32 rows are copied as RGBA bytes");

// Copies rows in reverse order: top-first file rows to bottom-first pixels, and back.
void CopyFlipped(const std::uint8_t* source, int width, int height, std::uint8_t* destination) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(destination + rowBytes * row, source + rowBytes * (height - 1 - row), rowBytes);
    }
}

void AppendToVector(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool CanEncode(int width, int height, const std::vector<Color32>& pixels) {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) &&
           static_cast<std::int64_t>(width) * 4 <= std::numeric_limits<int>::max();
}

std::vector<std::uint8_t> TopFirstBytes(int width, int height, const std::vector<Color32>& pixels) {
    std::vector<std::uint8_t> rows(pixels.size() * 4);
    CopyFlipped(reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, rows.data());
    return rows;
}

// Every PNG chunk must fit in what is left of the file. The decoder grows its buffer to a chunk's
// declared length before reading it, so a 100-byte file claiming a 2 GB chunk would take 2 GB.
// Empty pixel-data chunks are legal but carry nothing, and the decoder copies an empty one into
// the buffer it has not made yet (a null pointer): they are left out of what it gets.
std::optional<std::vector<std::uint8_t>> CheckedPng(const std::vector<std::uint8_t>& bytes, std::string* error) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return bytes;  // the decoder refuses it
    std::vector<std::uint8_t> kept(bytes.begin(), bytes.begin() + 8);
    kept.reserve(bytes.size());
    size_t at = 8;
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        const size_t left = bytes.size() - at - 8;  // after the length and the type
        if (length > left || left - length < (end ? 0u : 4u)) {
            *error = "a PNG chunk is longer than the file";
            return std::nullopt;
        }
        const size_t chunk = std::min(left, static_cast<size_t>(length) + 4) + 8;  // with its CRC
        if (end) {
            kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
            return kept;
        }
        if (!(length == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0))
            kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + chunk));
        at += chunk;
    }
    kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return kept;
}

}  // namespace

std::optional<Image> Decode(const std::vector<std::uint8_t>& bytes, int maxSide, std::int64_t maxPixels,
                            std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        *error = bytes.empty() ? "no data" : "file too large";
        return std::nullopt;
    }
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, maxSide, maxPixels, error);
    const std::optional<std::vector<std::uint8_t>> png = CheckedPng(bytes, error);
    if (!png) return std::nullopt;
    const int length = static_cast<int>(png->size());
    int width = 0, height = 0, fileChannels = 0;
    // Checked before decoding so a tiny file claiming a huge image cannot exhaust memory.
    if (!stbi_info_from_memory(png->data(), length, &width, &height, &fileChannels)) {
        *error = std::string("not a PNG or JPEG (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > maxSide || height > maxSide ||
        static_cast<std::int64_t>(width) * height > maxPixels) {
        *error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return std::nullopt;
    }
    stbi_uc* decoded = stbi_load_from_memory(png->data(), length, &width, &height, &fileChannels, 4);
    if (decoded == nullptr) {
        *error = std::string("decode failed (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    CopyFlipped(decoded, width, height, reinterpret_cast<std::uint8_t*>(image.pixels.data()));
    stbi_image_free(decoded);
    return image;
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<Color32>& pixels) {
    std::vector<std::uint8_t> out;
    if (!CanEncode(width, height, pixels)) return out;
    const std::vector<std::uint8_t> rows = TopFirstBytes(width, height, pixels);
    if (!stbi_write_png_to_func(&AppendToVector, &out, width, height, 4, rows.data(), width * 4)) {
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpg(int width, int height, const std::vector<Color32>& pixels, int quality) {
    std::vector<std::uint8_t> out;
    if (!CanEncode(width, height, pixels)) return out;
    const std::vector<std::uint8_t> rows = TopFirstBytes(width, height, pixels);
    if (!stbi_write_jpg_to_func(&AppendToVector, &out, width, height, 4, rows.data(), quality)) {
        out.clear();
    }
    return out;
}

}  // namespace engine::image_codec
