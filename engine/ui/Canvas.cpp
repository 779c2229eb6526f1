/*
 * Works out how canvases relate by walking up the transform parents, and fits a screen-space
 * canvas to the screen. Root, sorting order and root status are looked up afresh on each call, so
 * enabling or moving a canvas leaves no stale answer here. Enabling and disabling also register
 * the canvas with the layout system and bump the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Starts at the parent, so a canvas never finds itself; disabled canvases are passed over.
Canvas* EnabledCanvasAbove(const Transform* t) {
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}
}  // namespace

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated test so NaN is refused too; DriveRootRect divides by this factor.
    if (!(factor > 0.0f)) {
        LogWarning("Canvas scale factor must be positive; keeping " + std::to_string(scaleFactor_), this);
        return;
    }
    scaleFactor_ = factor;
}

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* above = EnabledCanvasAbove(c->transform())) c = above;
    return const_cast<Canvas*>(c);
}

// Climbs until a canvas overrides sorting or has none above it. A plain canvas with order 5 inside
// a root with order 2 draws at 2; with overrideSorting it draws at 5.
int Canvas::renderSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* above = EnabledCanvasAbove(c->transform());
        if (!above) break;
        c = above;
    }
    return c->sortingOrder;
}

void Canvas::ForceUpdateCanvases() {
    if (World* w = World::TryCurrent()) w->GetSystem<LayoutSystem>().Rebuild();
}

void Canvas::DriveRootRect(int screenWidth, int screenHeight) {
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float s = scaleFactor_;
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // A 1920 x 1080 screen at factor 2 gives a 960 x 540 rect, and the local scale of 2 brings it
    // back to screen pixels.
    rt->SetSizeDelta(Vector2(screenWidth / s, screenHeight / s));
    if (rt->localScale() != Vector3(s, s, s)) rt->SetLocalScale(Vector3(s, s, s));
    if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
    Vector3 centre(screenWidth * 0.5f, screenHeight * 0.5f, 0.0f);
    // The pivot is the middle of the rect, so placing it at the screen centre puts the bottom-left
    // corner at the origin. It comes last, after the setters that can rewrite the local position.
    if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::OnEnable() {
    World& world = World::Current();
    world.BumpHierarchy();  // graphics below look for their canvas again
    world.GetSystem<LayoutSystem>().AddCanvas(this);
    world.GetSystem<EventSystem>();  // pointer events start with the first canvas
}

void Canvas::OnDisable() {
    World::Current().BumpHierarchy();
    // The layout system may not exist at this point, so it is looked up and checked.
    if (auto* layout = World::Current().FindSystem<LayoutSystem>()) layout->RemoveCanvas(this);
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Base<UIBehaviour>();
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
    t.Field("pixelPerfect", &Canvas::pixelPerfect);
    t.Field("planeDistance", &Canvas::planeDistance);
}

}  // namespace engine
