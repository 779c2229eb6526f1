/*
 * Keeps lists of the enabled rendering components and turns them into one frame of drawing per
 * world update. RunFrame moves particles and restless renderers on, builds a view per camera,
 * tests renderers against those views, hands the frame to the backend and only then sends
 * visibility messages. Culling results are cached per renderer and stay good while the views
 * generation, the box and the layer are unchanged. A backend that wants no draw lists lets most
 * renderers go untested in a quiet frame. RenderNow and RenderToCubemap draw one camera aside from
 * this, without touching the shared frame or any visibility state.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Frustum.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"

namespace engine {
namespace {

// Whether the camera of the view draws the renderer, whose world box is given.
bool Sees(const CameraView& view, const Frustum& frustum, const Renderer& renderer, const Bounds& box) {
    const Camera& camera = *view.camera;
    const int layer = renderer.gameObject()->layer;
    // The range is tested before the shift below, since shifting by a negative or too large count
    // is undefined. Layer 5 then tests mask bit 32.
    if (layer < 0 || layer >= Camera::kLayerCount) return false;
    if ((static_cast<unsigned>(camera.cullingMask) & (1u << layer)) == 0) return false;
    if (!frustum.Intersects(box)) return false;
    const size_t slot = static_cast<size_t>(layer);
    // A layer without an entry, or with zero, has no distance limit of its own; the frustum alone
    // decides.
    const float cull = slot < camera.layerCullDistances.size() ? camera.layerCullDistances[slot] : 0.0f;
    if (cull > 0.0f) {
        const Transform& eye = *camera.transform();
        const Vector3 nearest = box.ClosestPoint(eye.position());
        // The distance runs to the nearest point of the box, so a large object stays until all of
        // it is beyond the limit. Spherical mode measures straight from the eye, the other mode
        // only depth along the view direction. A point 30 ahead and 40 to the side is 50 away in
        // the first and 30 in the second, so a limit of 35 drops it only in spherical mode.
        const float distance = camera.layerCullSpherical
                                   ? Vector3::Distance(nearest, eye.position())
                                   : Vector3::Dot(nearest - eye.position(), eye.forward());
        if (distance > cull) return false;
    }
    return true;
}

Frustum FrustumOf(const CameraView& view) {
    // The product applies worldToCamera first and the projection second, so the planes come out in
    // world space, where the renderers' boxes are.
    return Frustum::FromWorldToClip(view.projection * view.worldToCamera);
}

bool CanReceiveMessages(const Renderer& renderer) {
    const GameObject* object = renderer.gameObject();
    return object && object->activeInHierarchy() && !object->IsPendingDestroy() &&
           !renderer.IsPendingDestroy();
}

}  // namespace

RenderSystem::RenderSystem(World& world)
    : world_(world), backend_(std::make_unique<HeadlessRenderBackend>()) {
    // The hook holds a bare this pointer, so the destructor has to remove it before anything else
    // goes.
    hook_ = world_.AddHook(FramePhase::Render, [this] { RunFrame(); });
}

RenderSystem::~RenderSystem() {
    world_.RemoveHook(hook_);
    // Transforms outliving the system must not report to its watch.
    renderers_.ForEach([](Renderer* r) { r->transform()->DropWatch(); });
}

RenderSystem* RenderSystem::Current() {
    World* world = World::TryCurrent();
    return world ? &world->GetSystem<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // backend_ is never left null, which is why the rest of the class uses it without a test.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
}

void RenderSystem::Register(Camera& camera) {
    // The slot is kept in the component itself, so Unregister can remove it without a search. The
    // other Register overloads work the same way.
    cameras_.Add(&camera, camera.systemSlot_);
}
void RenderSystem::Unregister(Camera& camera) {
    cameras_.Remove(camera.systemSlot_);
}
void RenderSystem::Register(Light& light) {
    lights_.Add(&light, light.systemSlot_);
}
void RenderSystem::Unregister(Light& light) {
    lights_.Remove(light.systemSlot_);
}
void RenderSystem::Register(Projector& projector) {
    projectors_.Add(&projector, projector.systemSlot_);
}
void RenderSystem::Unregister(Projector& projector) {
    projectors_.Remove(projector.systemSlot_);
}
void RenderSystem::Register(ParticleSystem& system) {
    particleSystems_.Add(&system, system.systemSlot_);
}
void RenderSystem::Unregister(ParticleSystem& system) {
    particleSystems_.Remove(system.systemSlot_);
}
void RenderSystem::Register(Terrain& terrain) {
    terrains_.Add(&terrain, terrain.systemSlot_);
}
void RenderSystem::Unregister(Terrain& terrain) {
    terrains_.Remove(terrain.systemSlot_);
}
void RenderSystem::Register(Renderer& renderer) {
    // A slot of zero or more means already listed, so a second call does nothing and cannot add a
    // second watch.
    if (renderer.systemSlot_ >= 0) return;
    renderers_.Add(&renderer, renderer.systemSlot_);
    if (renderer.boundsFollowTransform())
        renderer.transform()->Watch(moves_);  // listed at once: tested at the next frame
    else
        restless_.Add(&renderer, renderer.restlessSlot_);
}

void RenderSystem::Unregister(Renderer& renderer) {
    if (renderer.systemSlot_ < 0) return;
    renderers_.Remove(renderer.systemSlot_);
    // The slot tells which way Register took. Asking boundsFollowTransform() again could give
    // another answer if it has changed since, and would undo the wrong one.
    if (renderer.restlessSlot_ >= 0)
        restless_.Remove(renderer.restlessSlot_);
    else
        renderer.transform()->Unwatch();
    if (!renderer.visible_) return;
    // A renderer switched off is out of every view; its object hears of it at once.
    renderer.visible_ = false;
    if (CanReceiveMessages(renderer))
        renderer.gameObject()->SendMessage("OnBecameInvisible", {}, SendMessageOptions::DontRequireReceiver);
}

std::vector<Camera*> RenderSystem::camerasInDrawOrder() const {
    std::vector<Camera*> ordered = cameras_.Items();
    // A stable sort keeps cameras of equal depth in their listed order, so their drawing order
    // does not flicker. Depths 1, 0, 0 give the second, the third, then the first.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return ordered;
}

Terrain* RenderSystem::firstTerrain() const {
    std::vector<Terrain*> all = terrains_.Items();
    return all.empty() ? nullptr : all.front();
}

CameraView RenderSystem::ViewOf(Camera& camera) {
    CameraView view;
    view.camera = &camera;
    view.worldToCamera = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.pixelRect = camera.pixelRect();
    view.target = camera.targetTexture.get();
    view.clearFlags = camera.clearFlags;
    view.backgroundColor = camera.backgroundColor;
    return view;
}

void RenderSystem::GatherScene(RenderFrame& frame) {
    frame.settings = world_.FindSystem<RenderSettings>();
    // The frame is reused, so the lists are emptied here rather than left holding pointers from an
    // earlier frame.
    if (!backend_->needsDrawLists()) {
        frame.lights.clear();
        frame.projectors.clear();
        frame.particleSystems.clear();
        return;
    }
    frame.lights = lights_.Items();
    frame.projectors = projectors_.Items();
    frame.particleSystems = particleSystems_.Items();
}

void RenderSystem::RenderNow(Camera& camera) {
    // A local scene is used, so a call made while a frame is being worked out leaves frame_ alone.
    // The visibility cache and visible_ are left alone too, so no messages follow from this draw.
    RenderFrame scene;
    GatherScene(scene);
    CameraView view = ViewOf(camera);
    if (backend_->needsDrawLists()) {
        const Frustum frustum = FrustumOf(view);
        renderers_.ForEach([&](Renderer* r) {
            if (Sees(view, frustum, *r, r->bounds())) view.visible.push_back(r);
        });
    }
    backend_->DrawCamera(view, scene);
}

bool RenderSystem::RenderToCubemap(Camera& camera, Cubemap& cubemap, int faceMask) {
    if (cubemap.width() == 0) {
        LogError("Camera: cannot render into an empty cubemap", &camera);
        return false;
    }
    RenderFrame scene;
    GatherScene(scene);
    CameraView view = ViewOf(camera);
    // The view's own frustum and the layer distances play no part here.
    if (backend_->needsDrawLists()) {
        // Six faces see all around: only the culling mask picks what is drawn.
        renderers_.ForEach([&](Renderer* r) {
            const int layer = r->gameObject()->layer;
            if (layer >= 0 && layer < Camera::kLayerCount && (static_cast<unsigned>(camera.cullingMask) & (1u << layer)))
                view.visible.push_back(r);
        });
    }
    // The mask keeps the low six bits, one per cubemap face.
    backend_->DrawCubemap(view, scene, cubemap, faceMask & 63);
    return true;
}

void RenderSystem::NoteViews() {
    // Only what Sees depends on is compared: a new background colour does not renew the
    // generation. Matrices are compared byte by byte, so the slightest change counts.
    auto same = [](const ViewKey& k, const CameraView& v) {
        const Camera& c = *v.camera;
        return k.camera == &c && std::memcmp(&k.worldToCamera, &v.worldToCamera, sizeof(Matrix4x4)) == 0 &&
               std::memcmp(&k.projection, &v.projection, sizeof(Matrix4x4)) == 0 && k.cullingMask == c.cullingMask &&
               k.spherical == c.layerCullSpherical && k.cullDistances == c.layerCullDistances;
    };
    // Views are compared by position, since the cached bits are numbered by view index. Two
    // cameras that swap places in the draw order therefore count as a change.
    bool unchanged = lastViews_.size() == frame_.views.size();
    for (size_t i = 0; unchanged && i < frame_.views.size(); ++i) unchanged = same(lastViews_[i], frame_.views[i]);
    if (unchanged) return;
    ++viewsGeneration_;
    lastViews_.clear();
    for (const CameraView& v : frame_.views) {
        const Camera& c = *v.camera;
        lastViews_.push_back({&c, v.worldToCamera, v.projection, c.cullingMask, c.layerCullSpherical, c.layerCullDistances});
    }
}

void RenderSystem::Cull(Renderer& r, bool lists) {
    constexpr size_t kMaxCachedViews = 64;
    const size_t viewCount = frame_.views.size();
    const Bounds box = r.bounds();
    const int layer = r.gameObject()->layer;
    Renderer::SeenCache& cache = r.seen_;
    unsigned long long seenBits = 0;
    bool seen = false;
    // The cached answer holds only for the same views, layer and exact box. Bit i stands for view
    // i: a renderer seen by views 0 and 2 has seenBits 5 and is put back on those two lists
    // without a new test.
    if (viewCount <= kMaxCachedViews && cache.views == viewsGeneration_ && cache.layer == layer &&
        std::memcmp(&cache.box, &box, sizeof(Bounds)) == 0) {
        seenBits = cache.seen;
        seen = seenBits != 0;
        if (lists)
            for (size_t i = 0; i < viewCount; ++i)
                if (seenBits & (1ull << i)) frame_.views[i].visible.push_back(&r);
    } else {
        for (size_t i = 0; i < viewCount; ++i) {
            if (!Sees(frame_.views[i], frustums_[i], r, box)) continue;
            seen = true;
            // Views from index 64 on have no bit, but they still count towards seen and still get
            // their list entry.
            if (i < kMaxCachedViews) seenBits |= 1ull << i;
            if (lists) frame_.views[i].visible.push_back(&r);
        }
        // Generation 0 marks the entry as unusable, because viewsGeneration_ starts at 1 and only
        // rises. With more than 64 views each call therefore tests afresh.
        cache = {box, layer, viewCount <= kMaxCachedViews ? viewsGeneration_ : 0, seenBits};
    }
    // Only a flip is recorded. A renderer tested twice in one frame, as moved and again by the
    // sweep, finds visible_ already set and is not listed twice.
    if (seen != r.visible_) {
        r.visible_ = seen;
        changed_.emplace_back(&r);
    }
}

void RenderSystem::UpdateVisibility() {
    const bool lists = backend_->needsDrawLists();
    NoteViews();
    frustums_.clear();
    // Cull pairs frustums_[i] with frame_.views[i], so both must keep the same order and length.
    for (const CameraView& view : frame_.views) frustums_.push_back(FrustumOf(view));
    // Taken before the full pass may return, so moves that pass already covers are not left for a
    // later frame.
    const std::vector<Transform*>& moved = moves_.Take();

    // Draw lists are made anew each frame, and new views see everything anew: all are tested.
    if (lists || culledViews_ != viewsGeneration_) {
        culledViews_ = viewsGeneration_;
        renderers_.ForEach([&](Renderer* r) { Cull(*r, lists); });
        return;
    }
    // Nothing to draw under the same views: only what moved and what changes by itself can see
    // differently. A slow sweep (all renderers in about half a second) catches what moves no
    // transform: a changed layer or a swapped mesh.
    for (Transform* t : moved) {
        GameObject* object = t->gameObject();
        // An object may carry several renderers, and those not registered are passed over by their
        // negative slot.
        for (size_t i = 0, n = object->componentCount(); i < n; ++i)
            if (auto* r = ComponentCast<Renderer>(object->componentAt(i)); r && r->systemSlot_ >= 0) Cull(*r, false);
    }
    restless_.ForEach([&](Renderer* r) { Cull(*r, false); });
    constexpr size_t kSweepFrames = 32;
    const size_t count = renderers_.capacity();
    if (count == 0) return;
    const size_t from = sweepCursor_ < count ? sweepCursor_ : 0;
    // The added 1 keeps the sweep moving when there are fewer than 32 slots. With 100 slots each
    // frame tests 4, so a round takes 25 frames; once the cursor reaches the end, the next frame
    // starts from 0.
    const size_t to = std::min(count, from + count / kSweepFrames + 1);
    renderers_.ForEachIn(from, to, [&](Renderer* r) { Cull(*r, false); });
    sweepCursor_ = to;
}

void RenderSystem::SendVisibilityChanges() {
    // Sent after the whole frame is worked out: a handler may switch renderers or cameras.
    std::vector<Ref<Renderer>> changed;
    // The swap empties changed_ first, so nothing a handler does can alter the list being walked.
    changed.swap(changed_);
    for (const Ref<Renderer>& r : changed) {
        // An earlier handler may have destroyed or switched off a renderer further down the list,
        // so each is checked just before its message.
        if (!r || !CanReceiveMessages(*r)) continue;
        r->gameObject()->SendMessage(r->visible_ ? "OnBecameVisible" : "OnBecameInvisible", {},
                                     SendMessageOptions::DontRequireReceiver);
    }
}

void RenderSystem::RunFrame() {
    particleSystems_.ForEach([](ParticleSystem* p) {
        p->Advance(p->main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    });
    // Must come before culling, which reads the bounds these updates may change.
    restless_.ForEach([](Renderer* r) { r->UpdateForFrame(); });

    const std::vector<Camera*> ordered = camerasInDrawOrder();
    frame_.views.resize(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i) {
        // ViewOf returns a view with an empty list, so the old vector is moved out first and put
        // back to save an allocation per camera.
        std::vector<Renderer*> keep = std::move(frame_.views[i].visible);  // reuse its storage
        keep.clear();
        frame_.views[i] = ViewOf(*ordered[i]);
        frame_.views[i].visible = std::move(keep);
    }
    GatherScene(frame_);
    UpdateVisibility();
    backend_->DrawFrame(frame_);
    SendVisibilityChanges();
}

}  // namespace engine
