#pragma once
// Pictures of the screen as the last frame left it (headless: each camera's clear colour over
// its part of the screen, black where no camera draws).
#include <filesystem>
#include <memory>

#include "engine/resources/Texture2D.h"

namespace engine {

class ScreenCapture {
public:
    // Screen::width x Screen::height pixels, times superSize (1..8) on each side, opaque.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);
    // The same picture written as PNG. A relative path lands in Application::persistentDataPath();
    // missing folders are made. False with an error when it cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& file, int superSize = 1);
};

}  // namespace engine
