/*
 * Turns the screen into a texture and, if asked, into a PNG file. CaptureScreenshot builds on
 * CaptureScreenshotAsTexture, so both treat superSize alike. Enlarging repeats pixels already read
 * back and adds no detail.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/render/PixelReadback.h"

namespace engine {
namespace {
constexpr int kMaxSuperSize = 8;
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    // An out-of-range factor is corrected, not refused: 0 becomes 1 and 20 becomes 8.
    if (superSize < 1 || superSize > kMaxSuperSize) {
        LogWarning("ScreenCapture: super size " + std::to_string(superSize) + " is taken as " +
                   std::to_string(std::clamp(superSize, 1, kMaxSuperSize)));
        superSize = std::clamp(superSize, 1, kMaxSuperSize);
    }
    std::shared_ptr<Texture2D> screen = ReadScreenPixels(
        Rect(0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    if (!screen || superSize == 1) return screen;
    auto large = std::make_shared<Texture2D>(screen->width * superSize, screen->height * superSize);
    if (large->width == 0) return screen;  // too big to enlarge; Texture2D said why
    // Integer division picks the source pixel: at superSize 2, columns 4 and 5 both read column 2.
    // The index is computed in size_t so that a large picture cannot overflow int.
    for (int y = 0; y < large->height; ++y)
        for (int x = 0; x < large->width; ++x)
            large->pixels[static_cast<size_t>(y) * large->width + x] =
                screen->pixels[static_cast<size_t>(y / superSize) * screen->width + x / superSize];
    return large;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int superSize) {
    std::shared_ptr<Texture2D> picture = CaptureScreenshotAsTexture(superSize);
    if (!picture) return false;
    // Only a relative path is placed under the data folder; an absolute one is used as given.
    const std::filesystem::path target = file.is_absolute() ? file : Application::persistentDataPath() / file;
    if (target.has_parent_path() && !files::CreateDirectories(target.parent_path())) {
        LogError("ScreenCapture: cannot make the folder for " + target.string());
        return false;
    }
    std::vector<std::uint8_t> png = picture->EncodeToPNG();
    // An empty encoding counts as a failure, so no zero-byte file is written.
    if (png.empty() || !files::WriteAllBytes(target, png)) {
        LogError("ScreenCapture: cannot write " + target.string());
        return false;
    }
    return true;
}

}  // namespace engine
