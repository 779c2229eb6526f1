#pragma once
// An OpenGL 3.3 core context with no display at all, through EGL on Mesa (its surfaceless
// platform, else the default display with a tiny pbuffer). Tests, CI and --headless --screenshot
// draw through it.
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

namespace engine {

class EglHeadlessContext final : public GlContext {
public:
    // Null, with the reason in `why`, when no EGL display or GL 3.3 core context can be had.
    static std::unique_ptr<EglHeadlessContext> Create(std::string& why);
    ~EglHeadlessContext() override;

    bool MakeCurrent() override;
    // Nothing shows the frame, but its drawing is sent off, so the rasteriser's queue never
    // holds more than a frame.
    void Present(unsigned, int, int) override;
    std::string description() const override { return description_; }

private:
    EglHeadlessContext() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    std::string description_;
};

}  // namespace engine
