#pragma once
// An offscreen framebuffer: an RGBA8 colour texture and a depth-stencil buffer. The screen and
// every render texture a camera draws into are one of these.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class GlTarget {
public:
    GlTarget() = default;
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // (Re)makes the buffers when the size differs; false when the framebuffer is incomplete.
    bool Ensure(int width, int height);
    void Bind() const;
    // Row by row from the bottom; the block must lie inside the target.
    void Read(int x, int y, int width, int height, std::vector<Color32>& out) const;

    unsigned framebuffer() const { return framebuffer_; }
    unsigned colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depthStencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
