#pragma once
// One pointer (the mouse, or one finger) as the EventSystem tracks it from press to release,
// handed to every pointer handler. Positions are screen pixels, origin bottom-left.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Graphic;

// A graphic under the pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingOrder = 0;
    int index = 0;  // place in the hit list, 0 on top

    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;  // -1 the left mouse button, else the finger id
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;  // real time of the last press
    int clickCount = 0;      // presses in quick succession on the same object
    bool eligibleForClick = false;
    bool dragging = false;
    // Off (set by an initialize-potential-drag handler): dragging starts with the first move.
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object that was hit by the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that got an enter

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
