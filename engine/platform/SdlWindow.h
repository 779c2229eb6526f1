#pragma once
// The game's desktop window: SDL2 with an OpenGL 3.3 core context, resizable, vsync on unless a
// frame-rate target asks otherwise. It keeps Screen's size and orientation following the drawable
// size, and shows each frame the renderer drew offscreen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

namespace engine {

class SdlWindow final : public GlContext {
public:
    // Null, with the reason in `why`, when there is no display or no GL 3.3 core context.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& why);
    ~SdlWindow() override;

    bool MakeCurrent() override;
    void Present(unsigned framebuffer, int width, int height) override;
    std::string description() const override { return description_; }

    // Reads the drawable size into Screen (after a resize event, and at start).
    void UpdateScreenSize();
    // Window points to drawable pixels (they differ on high-density displays).
    float pixelScale() const { return pixelScale_; }
    std::uint32_t windowId() const;

private:
    SdlWindow() = default;

    void* window_ = nullptr;
    void* context_ = nullptr;
    float pixelScale_ = 1.0f;
    int swapInterval_ = -2;
    std::string description_;
};

}  // namespace engine
