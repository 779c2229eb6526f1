/*
 * Reduces drawing to clear colours. A view with a target fills it at once, while a view without
 * one adds a rectangle to screen_, which ReadScreen later replays over black. DrawFrame starts
 * that list anew and DrawCamera appends to it.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Cubemap.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

bool ClearsColour(CameraClearFlags flags) {
    return flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
}

// First pixel whose centre lies at or past the edge.
int PixelEdge(float edge) {
    // Areas that share an edge neither overlap nor leave a gap: an edge at 10.5 gives pixel 10,
    // one at 10.6 gives 11.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

void HeadlessRenderBackend::Draw(const CameraView& view) {
    if (!ClearsColour(view.clearFlags)) return;
    if (view.target)
        view.target->FillRect(view.pixelRect, view.backgroundColor);
    else
        screen_.push_back({view.pixelRect, Color32(view.backgroundColor)});
}

void HeadlessRenderBackend::DrawFrame(const RenderFrame& frame) {
    screen_.clear();
    for (const CameraView& view : frame.views) Draw(view);
}

void HeadlessRenderBackend::DrawCamera(const CameraView& view, const RenderFrame&) {
    Draw(view);
}

void HeadlessRenderBackend::DrawCubemap(const CameraView& view, const RenderFrame&, Cubemap& target,
                                        int faceMask) {
    if (!ClearsColour(view.clearFlags)) return;
    // Bit n of the mask selects face n, so a mask of 5 fills PositiveX and PositiveY.
    for (int face = 0; face < 6; ++face)
        if (faceMask & (1 << face)) target.Fill(static_cast<CubemapFace>(face), view.backgroundColor);
}

void HeadlessRenderBackend::ReadScreen(int x, int y, int width, int height, std::vector<Color32>& out) {
    out.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), Color32{0, 0, 0, 255});
    // Order matters: a later clear covers an earlier one.
    for (const ScreenClear& clear : screen_) {
        // Reading 50 pixels from x = 100 over a clear that spans 120 to 200 gives x0 = 120 and x1
        // = 150, so 30 pixels are written from column 20 of the output row.
        const int x0 = std::max(x, PixelEdge(clear.area.xMin()));
        const int y0 = std::max(y, PixelEdge(clear.area.yMin()));
        const int x1 = std::min(x + width, PixelEdge(clear.area.xMax()));
        const int y1 = std::min(y + height, PixelEdge(clear.area.yMax()));
        for (int py = y0; py < y1; ++py)
            std::fill_n(out.begin() + (static_cast<size_t>(py - y) * width + (x0 - x)), std::max(0, x1 - x0),
                        clear.color);
    }
}

}  // namespace engine
