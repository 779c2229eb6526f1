#pragma once
// The world's rendering: keeps the enabled cameras, renderers, lights, projectors, particle
// systems and terrains, and once per frame (FramePhase::Render, after LateUpdate) moves particles
// and trails on, works out which renderers some camera sees, and hands the frame to the backend.
// Headless by default; a window build sets its own backend.
#include <memory>
#include <vector>

#include "engine/core/MoveWatch.h"
#include "engine/core/Ref.h"
#include "engine/render/Frustum.h"
#include "engine/render/ComponentList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Cubemap;
class Light;
class ParticleSystem;
class Projector;
class Renderer;
class Terrain;
class World;

class RenderSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current world's system, made on first use; null without a world.
    static RenderSystem* Current();
    // Without making one (for components letting go, and read-only questions).
    static RenderSystem* Find();

    // Null goes back to the headless backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Light& light);
    void Unregister(Light& light);
    void Register(Projector& projector);
    void Unregister(Projector& projector);
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    void Register(Terrain& terrain);
    void Unregister(Terrain& terrain);

    // Enabled cameras in the order they were enabled, and in draw order (rising depth).
    std::vector<Camera*> cameras() const { return cameras_.Items(); }
    std::vector<Camera*> camerasInDrawOrder() const;
    std::vector<Terrain*> terrains() const { return terrains_.Items(); }
    Terrain* firstTerrain() const;
    size_t rendererCount() const { return renderers_.size(); }

    // What a camera would draw now.
    static CameraView ViewOf(Camera& camera);
    // Camera::Render and Camera::RenderToCubemap.
    void RenderNow(Camera& camera);
    bool RenderToCubemap(Camera& camera, Cubemap& cubemap, int faceMask);

    // One frame's work; runs by itself in FramePhase::Render.
    void RunFrame();

private:
    void GatherScene(RenderFrame& frame);
    void UpdateVisibility();
    // Tests one renderer against every view and records a change of its visibility.
    void Cull(Renderer& r, bool lists);
    // Renews viewsGeneration_ when any view differs from the last frame's in what culling uses.
    void NoteViews();
    void SendVisibilityChanges();

    World& world_;
    int hook_ = 0;
    std::unique_ptr<RenderBackend> backend_;
    ComponentList<Camera> cameras_;
    ComponentList<Renderer> renderers_;
    ComponentList<Renderer> restless_;  // renderers whose bounds change by themselves
    MoveWatch moves_;                   // transforms of the others that moved
    unsigned long long culledViews_ = 0;  // views generation of the last full pass
    size_t sweepCursor_ = 0;
    std::vector<Frustum> frustums_;
    struct ViewKey {
        const Camera* camera;
        Matrix4x4 worldToCamera, projection;
        int cullingMask;
        bool spherical;
        std::vector<float> cullDistances;
    };
    std::vector<ViewKey> lastViews_;
    unsigned long long viewsGeneration_ = 1;
    ComponentList<Light> lights_;
    ComponentList<Projector> projectors_;
    ComponentList<ParticleSystem> particleSystems_;
    ComponentList<Terrain> terrains_;
    RenderFrame frame_;                   // reused from frame to frame
    std::vector<Ref<Renderer>> changed_;  // renderers whose visibility flipped this frame
};

}  // namespace engine
