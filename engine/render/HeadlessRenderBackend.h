#pragma once
// Draws nothing, but keeps what a capture of the screen or a render texture would show: each
// camera's clear colour over its part of the target (a camera that clears only depth, or nothing,
// leaves what was there). Skybox cameras clear to their background colour. The screen starts black.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessRenderBackend final : public RenderBackend {
public:
    bool needsDrawLists() const override { return false; }
    void DrawFrame(const RenderFrame& frame) override;
    void DrawCamera(const CameraView& view, const RenderFrame& scene) override;
    void DrawCubemap(const CameraView& view, const RenderFrame& scene, Cubemap& target,
                     int faceMask) override;
    void ReadScreen(int x, int y, int width, int height, std::vector<Color32>& out) override;

private:
    struct ScreenClear {
        Rect area;
        Color32 color;
    };
    void Draw(const CameraView& view);

    // The clears of the last frame, in draw order, plus cameras rendered by hand since.
    std::vector<ScreenClear> screen_;
};

}  // namespace engine
