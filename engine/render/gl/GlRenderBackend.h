#pragma once
// The OpenGL 3.3 renderer behind the RenderBackend seam: every camera's view of the meshes,
// sprites, lines and trails, then the screen-space UI canvases, into an offscreen screen target
// that the context shows (a window) or keeps (headless). No GL type leaks out of this header.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlContext;

class GlRenderBackend final : public RenderBackend {
public:
    // Null, with the reason in `why`, when the shaders don't build on this context.
    static std::unique_ptr<GlRenderBackend> Create(std::unique_ptr<GlContext> context, std::string& why);
    ~GlRenderBackend() override;

    void DrawFrame(const RenderFrame& frame) override;
    void DrawCamera(const CameraView& view, const RenderFrame& scene) override;
    void DrawCubemap(const CameraView& view, const RenderFrame& scene, Cubemap& target, int faceMask) override;
    void ReadScreen(int x, int y, int width, int height, std::vector<Color32>& out) override;
    void SyncTexture(RenderTexture& texture) override;

    std::string description() const;
    // What the last DrawFrame cost: draw calls for the 3D views and for the UI.
    int sceneDrawCalls() const { return sceneDrawCalls_; }
    int uiDrawCalls() const { return uiDrawCalls_; }

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    void DrawView(const CameraView& view, const RenderFrame& scene);

    std::unique_ptr<Impl> impl_;
    int sceneDrawCalls_ = 0;
    int uiDrawCalls_ = 0;
};

}  // namespace engine
