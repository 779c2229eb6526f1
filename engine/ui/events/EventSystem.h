#pragma once
// Turns the pointers of each frame (the mouse, or the touches when there are any) into UI events.
// At the start of every frame, after input and the layout pass, each pointer is ray-cast against
// the raycast-target graphics (the highest canvas sort order first, then the last drawn, i.e. the
// latest in hierarchy order; graphics under a CanvasGroup that does not block raycasts, or
// outside a mask above them, are passed through), and the handlers get enter / exit / down / up /
// click / begin-drag / drag / end-drag / drop / scroll. A click needs the release over the object
// that took the press; a drag starts once the pointer has moved pixelDragThreshold pixels from
// where it was pressed, and then the press no longer counts as a click.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/HitRectCache.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

class GameObject;
class World;

class EventSystem {
public:
    static constexpr int kHookOrder = 10;  // after input and the layout pass

    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system (made on first use); null without a world.
    static EventSystem* current();

    // Off: no pointer events; pointers in progress are let go (exit, end of drag, no click).
    bool enabled = true;
    int pixelDragThreshold = 10;
    float multiClickInterval = 0.3f;  // real seconds between presses that count up clickCount

    // Every graphic under a screen point, top first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // Whether the pointer (-1 the mouse, else a finger id) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* GetPointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

    // One frame of pointer events; the FrameStart hook calls it.
    void Process();

private:
    struct PointerInput {
        int id;
        Vector2 position;
        Vector2 delta;
        bool pressed;
        bool released;
        Vector2 scroll;
    };
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> lastPress;
        bool isTouch = false;
        bool seen = false;
        bool ended = false;
        bool processed = false;       // went through ProcessPointer at least once
        unsigned hierarchyAtHit = 0;  // the world's hierarchy version at its last hit test
    };
    // Nothing to do for a pointer that neither moved, pressed, released, scrolled nor holds
    // anything, over a hierarchy that did not change: its last hit test still stands.
    bool IsIdle(const Pointer& pointer, const PointerInput& input) const;

    void GatherInput(std::vector<PointerInput>& out);
    void ProcessPointer(Pointer& pointer, const PointerInput& input);
    void Press(Pointer& pointer, GameObject* over);
    void Release(Pointer& pointer, GameObject* over);
    void Drag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    void LetGo(Pointer& pointer);  // cancel without a click
    GameObject* RaycastTop(Vector2 position, RaycastResult& result) const;

    World& world_;
    int hook_ = 0;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool wasEnabled_ = true;
    bool mouseInUse_ = true;  // the mouse moved or clicked since the last touch
    Vector2 lastMousePosition_;
    bool haveMousePosition_ = false;
    mutable std::vector<RaycastResult> scratch_;
    mutable HitRectCache hitRects_;
};

}  // namespace engine
