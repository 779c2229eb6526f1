/*
 * Holds a texture's pixels in main memory, with clears put off until someone needs the result.
 * Clear only notes a colour, and pixels() writes it out on the next read or partial fill. Drawing
 * calls go through Create first, so storage follows a changed width or height.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {

RenderTexture::RenderTexture(int width_, int height_, int depth_, RenderTextureFormat format_)
    : width(width_), height(height_), depth(depth_), format(format_) {}

bool RenderTexture::Create() {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        LogError("RenderTexture '" + name + "': cannot create a " + std::to_string(width) + " x " +
                 std::to_string(height) + " texture");
        return false;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Storage of the right length keeps its contents, so calling this before each draw wipes
    // nothing. New storage starts as transparent black.
    if (!created_ || pixels_.size() != count) pixels_.assign(count, Color32{0, 0, 0, 0});
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    created_ = false;
    pendingClear_.reset();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Color32>().swap(pixels_);
}

void RenderTexture::Clear(const Color& color) {
    if (!Create()) return;  // also follows a size changed since the last draw
    pendingClear_ = Color32(color);
}

void RenderTexture::FillRect(const Rect& area, const Color& color) {
    // A full cover needs no pixel loop and can be put off like any clear.
    if (area.xMin() <= 0.0f && area.yMin() <= 0.0f && area.xMax() >= width && area.yMax() >= height) {
        Clear(color);
        return;
    }
    if (!Create()) return;
    pixels();  // settle an earlier clear before drawing over part of it
    // A pixel is filled when its centre lies in the area, with the far edge left out. From 1.5 to
    // 3.5 gives x0 = 1 and x1 = 3, so pixels 1 and 2. Two areas sharing an edge neither overlap
    // nor leave a gap.
    const int x0 = std::max(0, static_cast<int>(std::ceil(area.xMin() - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(area.yMin() - 0.5f)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(area.xMax() - 0.5f)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(area.yMax() - 0.5f)));
    const Color32 c(color);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels_[static_cast<size_t>(y) * width + x] = c;
}

void RenderTexture::StoreDrawnPixels(std::vector<Color32> drawn) {
    // Pixels of the wrong count are dropped without a log entry.
    if (!created_ || drawn.size() != static_cast<size_t>(width) * height) return;
    // A clear still waiting is older than these pixels and would wipe them at the next read.
    pendingClear_.reset();
    pixels_ = std::move(drawn);
}

const std::vector<Color32>& RenderTexture::pixels() const {
    // Although const, this call may write the pixels, so the first read after a clear pays for it.
    if (pendingClear_) {
        pixels_.assign(pixels_.size(), *pendingClear_);
        pendingClear_.reset();
    }
    return pixels_;
}

Color RenderTexture::GetPixel(int x, int y) const {
    const auto& p = pixels();
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    // Width and height can be changed without Create, so the index is checked against the real
    // storage. A 2 x 2 texture set to width 4 still holds 4 pixels, and index 5 reads as clear.
    return index < p.size() ? Color(p[index]) : Color::clear();
}

}  // namespace engine
