/*
 * Process runs once per frame from a FrameStart hook: it gathers the inputs, matches each to a
 * Pointer kept by id across frames, and sends it through ProcessPointer unless it is idle. There
 * one ray-cast finds the top object, and that result feeds press, release, hover, drag and scroll
 * in this order, since each step relies on the state the earlier ones left in PointerEventData.
 * Handlers run in the middle of these steps and may change the selection, the hierarchy or the
 * event data, so state is re-read or held through Ref around the calls. A pointer that vanishes,
 * or is held when the system is switched off, ends through LetGo.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicRegistry.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Cheap hit test for the usual flat, unrotated screen-space rect; the general case goes through
// the plane intersection.
bool HitsRect(const RectTransform& rt, Vector2 p, Vector3& world) {
    const Matrix4x4& m = rt.localToWorldMatrix();
    // Without rotation or shear, x and y separate and each needs one subtraction and one division.
    // With scale 2 and offset 100, a point at x = 150 is at local 25. The scale terms must be
    // non-zero because they are divisors.
    if (m(0, 1) == 0.0f && m(1, 0) == 0.0f && m(2, 0) == 0.0f && m(2, 1) == 0.0f && m(0, 0) != 0.0f && m(1, 1) != 0.0f) {
        Vector2 local((p.x - m(0, 3)) / m(0, 0), (p.y - m(1, 3)) / m(1, 1));
        if (!rt.rect().Contains(local)) return false;
        // The plane is flat here, so its depth is the translation's z at every point.
        world = Vector3(p.x, p.y, m(2, 3));
        return true;
    }
    // A rect scaled to nothing (a panel hidden by its scale) covers no point; its inverse would
    // fall back to an identity and catch taps where it isn't drawn.
    if (m.determinant() == 0.0f) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, p, local) || !rt.rect().Contains(local))
        return false;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, p, world);
    return true;
}

// Canvas groups that let the pointer through, and masks the point lies outside of.
bool PassesGroupsAndMasks(const Graphic& graphic, Vector2 p) {
    // Turns false at the first group that ignores its parents: that group is still tested, the
    // groups above it are not. Masks further up keep counting.
    bool groupsApply = true;
    for (Transform* t = graphic.transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (size_t i = 0; i < g->componentCount(); ++i) {
            Component* c = g->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* group = ComponentCast<CanvasGroup>(c); group && groupsApply) {
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsApply = false;
            } else if (t != graphic.transform() && (ComponentCast<RectMask2D>(c) || ComponentCast<Mask>(c))) {
                // The graphic's own mask is left out by the condition above; it limits what lies
                // below it, not the graphic itself. A mask counts with its whole rect here.
                auto* rt = ComponentCast<RectTransform>(t);
                Vector3 unused;
                if (rt && !HitsRect(*rt, p, unused)) return false;
            }
        }
    }
    return true;
}

// Sibling indices from the scene root down: later in this order draws later, i.e. on top.
std::vector<int> HierarchyPath(const Transform* t) {
    // Collected from leaf to root, then reversed, so that comparing two paths decides at the
    // ancestor level where they part. A parent {0, 2} is a prefix of its child {0, 2, 1} and sorts
    // before it, so the child counts as drawn on top.
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Asks for the input system first, because Process reads Input from the first frame on.
EventSystem::EventSystem(World& world) : world_(world) {
    world.GetSystem<InputSystem>();
    hook_ = world.AddHook(FramePhase::FrameStart, [this] { Process(); }, kHookOrder);
}

// The hook's lambda holds this, so it must not outlive the object.
EventSystem::~EventSystem() { world_.RemoveHook(hook_); }

EventSystem* EventSystem::current() {
    World* w = World::TryCurrent();
    return w ? &w->GetSystem<EventSystem>() : nullptr;
}

// Takes candidates from the hit rect cache, confirms each with the exact tests, then sorts the
// survivors. Without a graphic registry the result is simply empty.
void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) const {
    results.clear();
    auto* registry = world_.FindSystem<GraphicRegistry>();
    if (!registry) return;
    struct CanvasInfo {
        const Canvas* canvas;
        bool eligible;
        int order;
    };
    // Graphics come in long runs under one canvas, and a screen has few canvases.
    std::vector<CanvasInfo> canvases;
    // Points into canvases, which may move its elements when it grows; it is therefore set again
    // from back() right after each push_back.
    const CanvasInfo* lastCanvas = nullptr;
    struct Hit {
        RaycastResult result;
        std::vector<int> path;
    };
    std::vector<Hit> hits;
    hitRects_.ForEachCandidate(world_, *registry, p, [&](Graphic* g) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) return;
        Canvas* canvas = g->canvas();
        if (!canvas) return;
        if (!lastCanvas || lastCanvas->canvas != canvas) {
            lastCanvas = nullptr;
            for (const CanvasInfo& info : canvases)
                if (info.canvas == canvas) lastCanvas = &info;
            if (!lastCanvas) {
                // Worked out once per canvas and call. Canvases that are disabled or in world
                // space are remembered too, so their remaining graphics drop out without another
                // look.
                bool eligible = canvas->isActiveAndEnabled() && canvas->rootCanvas()->renderMode != RenderMode::WorldSpace;
                canvases.push_back({canvas, eligible, eligible ? canvas->renderSortingOrder() : 0});
                lastCanvas = &canvases.back();
            }
        }
        const CanvasInfo& info = *lastCanvas;
        if (!info.eligible) return;
        RectTransform* rt = g->rectTransform();
        Vector3 world;
        // The rect test comes before the location check and the walk up the ancestors, so most of
        // the work is spent only on graphics the point is really in.
        if (!rt || !HitsRect(*rt, p, world)) return;
        if (!g->IsRaycastLocationValid(p) || !PassesGroupsAndMasks(*g, p)) return;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.screenPosition = p;
        r.worldPosition = world;
        r.sortingOrder = info.order;
        hits.push_back({r, HierarchyPath(g->transform())});
    });
    // Higher canvas order first; on a tie the paths are compared with a and b swapped, which puts
    // the later drawn first. {0, 2, 1} thus comes before {0, 2}, and that before {0, 1}.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
    });
    for (size_t i = 0; i < hits.size(); ++i) {
        // Numbered after sorting, so index 0 is the topmost hit.
        hits[i].result.index = static_cast<int>(i);
        results.push_back(std::move(hits[i].result));
    }
}

GameObject* EventSystem::RaycastTop(Vector2 position, RaycastResult& result) const {
    RaycastAll(position, scratch_);
    // A miss overwrites the result with an empty one, so the hit of an earlier frame doesn't
    // linger in the event data.
    result = scratch_.empty() ? RaycastResult{} : scratch_.front();
    return result.gameObject.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Answers from the last processed hover state; no new ray-cast is made.
    return it != pointers_.end() && it->second.data.pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Points into the map, whose nodes stay put when others are added or removed. It dangles once
    // Process drops this pointer, so don't keep it across frames.
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    Ref<GameObject> previous = selected_;
    // Stored before any handler runs, so a handler that asks for the selection sees the new one,
    // and a nested call with the same object returns at once.
    selected_ = object;
    if (previous)
        ExecuteEvents::Execute<IDeselectHandler>(previous.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    // The deselect handler may have selected something else; then this object is no longer the
    // selection and gets no OnSelect.
    if (selected_.get() == object && object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Pressing inside the selected object, or on a child whose nearest select handler it is, keeps the
// selection. Any other press clears it; selecting something new is left to callers of
// SetSelectedGameObject.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::GatherInput(std::vector<PointerInput>& out) {
    out.clear();
    Vector2 mouse(Input::mousePosition());
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        // Touches drive the simulated mouse too; it only counts again once it moves by itself.
        mouseInUse_ = false;
        // Keeps following the simulated mouse, so the first frame without touches doesn't see the
        // distance it travelled as a mouse movement.
        lastMousePosition_ = mouse;
        haveMousePosition_ = true;
        for (const Touch& t : touches) {
            bool began = t.phase == TouchPhase::Began;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            // A finger that has just landed has no earlier position to have moved from, so its
            // delta is zero.
            out.push_back({t.fingerId, t.position, began ? Vector2::zero() : t.deltaPosition, began, ended, {}});
        }
        return;
    }
    bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
    Vector2 scroll = Input::mouseScrollDelta();
    Vector2 delta = haveMousePosition_ ? mouse - lastMousePosition_ : Vector2::zero();
    // A release alone doesn't bring the mouse back into use. While it is out of use no input is
    // reported for it, and Process lets its pointer go.
    if (delta.sqrMagnitude() > 0.0f || pressed || scroll.sqrMagnitude() > 0.0f) mouseInUse_ = true;
    lastMousePosition_ = mouse;
    haveMousePosition_ = true;
    if (mouseInUse_) out.push_back({-1, mouse, delta, pressed, released, scroll});
}

void EventSystem::Process() {
    // Only the first disabled frame has pointers to let go; after that the map stays empty until
    // the system is enabled again.
    if (!enabled) {
        if (wasEnabled_)
            for (auto& [id, pointer] : pointers_) LetGo(pointer);
        pointers_.clear();
        wasEnabled_ = false;
        return;
    }
    wasEnabled_ = true;
    // Rects are current: the layout pass runs just before, in the same phase.

    std::vector<PointerInput> inputs;
    GatherInput(inputs);
    for (auto& [id, pointer] : pointers_) pointer.seen = false;
    for (const PointerInput& input : inputs) {
        // Finds the pointer of earlier frames or makes a new one, so press, hover and drag state
        // carry over by id. Finger ids start at 0, the mouse is -1.
        auto [it, added] = pointers_.try_emplace(input.id);
        Pointer& pointer = it->second;
        if (added) {
            pointer.data.pointerId = input.id;
            pointer.isTouch = input.id >= 0;
        }
        pointer.seen = true;
        if (IsIdle(pointer, input)) {
            // Movement and scroll belong to a single frame; without this, GetPointerData would
            // keep reporting the last ones while the pointer rests.
            pointer.data.delta = Vector2::zero();
            pointer.data.scrollDelta = Vector2::zero();
            continue;
        }
        pointer.processed = true;
        // Taken before the handlers run: if one of them changes the hierarchy, the versions differ
        // next frame and a resting pointer is tested again.
        pointer.hierarchyAtHit = world_.hierarchyVersion();
        ProcessPointer(pointer, input);
    }
    // Pointers gone without a release (a lost finger, the mouse once touches take over) are let
    // go; lifted fingers are forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        if (!p.seen) LetGo(p);
        if (!p.seen || p.ended)
            it = pointers_.erase(it);
        else
            ++it;
    }
}

bool EventSystem::IsIdle(const Pointer& pointer, const PointerInput& input) const {
    const PointerEventData& data = pointer.data;
    // A new pointer has no earlier hit test to rely on, so it is never idle before its first pass.
    // A held press or drag also keeps it going through ProcessPointer.
    return pointer.processed && !input.pressed && !input.released && input.delta.sqrMagnitude() == 0.0f &&
           input.scroll.sqrMagnitude() == 0.0f && data.position.x == input.position.x &&
           data.position.y == input.position.y && !data.pointerPress && !data.pointerDrag &&
           pointer.hierarchyAtHit == world_.hierarchyVersion();
}

void EventSystem::ProcessPointer(Pointer& pointer, const PointerInput& input) {
    PointerEventData& data = pointer.data;
    data.used = false;
    data.position = input.position;
    data.delta = input.delta;
    data.scrollDelta = input.scroll;
    data.button = PointerEventData::InputButton::Left;
    GameObject* over = RaycastTop(input.position, data.pointerCurrentRaycast);

    // Both can be set in one frame, for a quick tap; press goes first so that release finds a
    // pressed object to click.
    if (input.pressed) Press(pointer, over);
    if (input.released) {
        Release(pointer, over);
        if (pointer.isTouch) {
            pointer.ended = true;
            HandlePointerExitAndEnter(data, nullptr);  // a lifted finger hovers over nothing
            return;
        }
    }
    // A finger only hovers while it touches; the mouse always does.
    if (!pointer.isTouch || !input.released) HandlePointerExitAndEnter(data, over);
    // After a release this does nothing, since Release has cleared pointerDrag.
    Drag(data);
    if (input.scroll.sqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::Press(Pointer& pointer, GameObject* over) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Comes before the down handlers, so that one which selects its own object isn't undone by
    // this.
    DeselectIfSelectionChanged(over);
    // Makes sure an object is entered before it is pressed, also for a finger that never hovered.
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only handles clicks still has to count as pressed, or Release would have
    // nothing to compare its click handler with.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    // Unscaled time keeps multi-clicks working while the game is paused or slowed. With an
    // interval of 0.3, presses on one object at 1.0 and 1.2 s count 1 and 2; another at 1.6 s
    // starts again at 1.
    float now = Time::unscaledTime;
    if (pressed && pressed == pointer.lastPress.get() && now - data.clickTime < multiClickInterval)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    pointer.lastPress = pressed;
    // Looked up separately from the press, so a button inside a draggable list can take the press
    // while the list takes the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// The up, click, drop and end-drag handlers run in this order, and pointerPress and pointerDrag
// are cleared only after the steps that need them.
void EventSystem::Release(Pointer& pointer, GameObject* over) {
    PointerEventData& data = pointer.data;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Searched upwards from the object under the pointer, so releasing over a different child of
    // the pressed object still clicks it.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Sent before end-drag, while pointerDrag still tells the drop target what is being dropped. A
    // press that never became a drag gets neither event.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and starts the drag; (6, 7) gives 85 and doesn't.
        bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        // Press turns the threshold on before it sends OnInitializePotentialDrag, so that handler
        // can switch it off and have the drag start with the first movement.
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.pointerDrag) return;  // the begin handler may have removed it
    if (data.pointerPress != data.pointerDrag) {
        // Once something else drags, the pressed object lets go and will not be clicked.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Brings the hover chain from the old target to the new one: exits from the innermost object
// outwards, then enters in the same direction. A null target leaves everything.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Moved out first, so the handlers see an empty hover list and can't disturb the loop by
        // changing it.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // Objects above both the old and the new target stay entered.
    Transform* common = nullptr;
    // Going from A/B/C to A/D, the first ancestor of C that also holds D is A: C and B get an
    // exit, D an enter, and A hears nothing.
    if (GameObject* old = data.pointerEnter.get())
        for (Transform* a = old->transform(); a && !common; a = a->parent())
            if (newEnter->transform()->IsChildOf(a)) common = a;

    if (GameObject* old = data.pointerEnter.get()) {
        // The chain is gathered before any handler runs, because a handler may destroy or reparent
        // objects and break a walk along the parents.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* t = old->transform(); t && t != common; t = t->parent()) leaving.emplace_back(t->gameObject());
        for (auto& g : leaving) {
            // Also drops entries whose object has since been destroyed.
            std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h == g || !h; });
            ExecuteEvents::Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        }
    }
    data.pointerEnter = newEnter;
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) entering.emplace_back(t->gameObject());
    for (auto& g : entering) {
        // An earlier enter handler may have destroyed this object.
        if (!g) continue;
        data.hovered.push_back(g);
        ExecuteEvents::Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    }
}

// Ends a pointer without a release: up, end-drag if it was dragging, and exits, but neither click
// nor drop. Everything held is cleared before the exits are sent.
void EventSystem::LetGo(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(data, nullptr);
}

}  // namespace engine
