#include "engine/resources/JpegDecode.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace engine::image_codec {
namespace {

// A progressive file may hold thousands of tiny scans that take minutes to decode; real pictures
// have about ten. The limit libjpeg-turbo's own tools suggest.
constexpr int kMaxScans = 500;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// DecodeJpeg. Only C frames lie in between, so no destructor is skipped.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ExitWithError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a damaged but readable file) would go to stderr; the file decodes as well as it can.
void IgnoreMessage(j_common_ptr) {}

void LimitScans(j_common_ptr info) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number > kMaxScans) {
        std::snprintf(reinterpret_cast<ErrorManager*>(info->err)->message, JMSG_LENGTH_MAX,
                      "more than %d scans", kMaxScans);
        std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
    }
}

// Four-channel files are Adobe's inverted CMYK (YCCK arrives converted to it): each colour
// channel scaled by the black one.
void CmykToRgba(Color32& pixel) {
    const unsigned k = pixel.a;
    pixel.r = static_cast<std::uint8_t>((pixel.r * k + 127) / 255);
    pixel.g = static_cast<std::uint8_t>((pixel.g * k + 127) / 255);
    pixel.b = static_cast<std::uint8_t>((pixel.b * k + 127) / 255);
    pixel.a = 255;
}

}  // namespace

bool LooksLikeJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<Image> DecodeJpeg(const std::vector<std::uint8_t>& bytes, int maxSide, std::int64_t maxPixels,
                                std::string* error) {
    // Every local the error path uses after the jump is made before setjmp and only changed
    // through pointers afterwards (a local changed directly would be indeterminate there).
    auto image = std::make_unique<Image>();
    jpeg_decompress_struct decoder{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    bool cmyk = false;
    decoder.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = &ExitWithError;
    errors.base.output_message = &IgnoreMessage;
    progress.progress_monitor = &LimitScans;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decoder);
        *error = std::string("not a readable JPEG (") + errors.message + ")";
        return std::nullopt;
    }
    jpeg_create_decompress(&decoder);
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    const auto width = static_cast<std::int64_t>(decoder.image_width);
    const auto height = static_cast<std::int64_t>(decoder.image_height);
    if (width < 1 || height < 1 || width > maxSide || height > maxSide || width * height > maxPixels) {
        jpeg_destroy_decompress(&decoder);
        *error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return std::nullopt;
    }
    cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    image->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The file's top row is the engine's last.
    while (decoder.output_scanline < decoder.output_height) {
        const size_t fromBottom = static_cast<size_t>(height) - 1 - decoder.output_scanline;
        auto row = reinterpret_cast<JSAMPROW>(image->pixels.data() + fromBottom * static_cast<size_t>(width));
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1) break;  // the memory source never waits; never loop
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    if (cmyk)
        for (Color32& pixel : image->pixels) CmykToRgba(pixel);
    return std::move(*image);
}

}  // namespace engine::image_codec
