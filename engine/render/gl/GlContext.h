#pragma once
// Where an OpenGL 3.3 core context comes from: a window, or EGL without any display. The
// renderer draws every frame into an offscreen target of the screen's size; a window context
// then shows that target, a headless one keeps it for screenshots.
#include <string>

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;
    // Makes the context current on this thread; false when it is lost.
    virtual bool MakeCurrent() = 0;
    // Shows the frame held by the framebuffer object `framebuffer` (width x height pixels).
    virtual void Present(unsigned framebuffer, int width, int height) = 0;
    // "EGL surfaceless (llvmpipe)", "SDL window (llvmpipe)" ... for the start-up log line.
    virtual std::string description() const = 0;
};

}  // namespace engine
