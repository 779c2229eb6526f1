#pragma once
// The seam between the world's rendering data and whatever draws it. The render system hands a
// backend one RenderFrame per frame; headless runs use HeadlessRenderBackend, a window build
// plugs in an OpenGL one.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace engine {

class Cubemap;
class Light;
class ParticleSystem;
class Projector;
class RenderSettings;
class RenderTexture;
class Renderer;

// One camera's view for one draw.
struct CameraView {
    Camera* camera = nullptr;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Rect pixelRect;                   // in pixels of the target
    RenderTexture* target = nullptr;  // null: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    // Enabled renderers inside the view and its culling mask; filled only for a backend that
    // asks for draw lists.
    std::vector<Renderer*> visible;
};

struct RenderFrame {
    std::vector<CameraView> views;  // in draw order: rising depth
    // Filled only for a backend that asks for draw lists.
    std::vector<Light*> lights;
    std::vector<Projector*> projectors;
    std::vector<ParticleSystem*> particleSystems;
    const RenderSettings* settings = nullptr;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Whether the frame should carry visible renderers, lights and projectors (they cost time to
    // gather, and a headless backend draws none of them).
    virtual bool needsDrawLists() const { return true; }
    // Every frame, after LateUpdate: the enabled cameras.
    virtual void DrawFrame(const RenderFrame& frame) = 0;
    // Camera::Render: one view now, into its target or the screen.
    virtual void DrawCamera(const CameraView& view, const RenderFrame& scene) = 0;
    // Camera::RenderToCubemap: the view's camera position, faces whose bit is set in faceMask.
    virtual void DrawCubemap(const CameraView& view, const RenderFrame& scene, Cubemap& target,
                             int faceMask) = 0;
    // The screen's pixels in the block (already clipped to the screen), row by row from the bottom.
    virtual void ReadScreen(int x, int y, int width, int height, std::vector<Color32>& out) = 0;
    // Before a render texture's pixels are read on the CPU: a GPU backend copies them back here.
    virtual void SyncTexture(RenderTexture& /*texture*/) {}
};

}  // namespace engine
