/*
 * Picks one pointer event per frame and passes it to the receivers on the same object. The touches
 * are searched first; pointerId still at -1 after the loop means that none began or ended, and the
 * left mouse button is asked instead.
 */
#include "kits/touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/PointerReceiver.h"

namespace kits {

using engine::Input;
using engine::TouchPhase;

void TouchDispatcher::Update() {
    bool down = false;
    engine::Vector2 position;
    int pointerId = -1;
    for (const engine::Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended) {
            down = t.phase == TouchPhase::Began;
            position = t.position;
            pointerId = t.fingerId;
            break;
        }
    }
    if (pointerId < 0) {
        // For a mouse release down keeps its initial false, and with neither a press nor a release
        // nothing is sent.
        if (Input::GetMouseButtonDown(0)) down = true;
        else if (!Input::GetMouseButtonUp(0)) return;
        engine::Vector3 m = Input::mousePosition();
        position = {m.x, m.y};
        pointerId = kMousePointerId;
    }
    for (auto* receiver : gameObject()->GetComponents<PointerReceiver>()) {
        if (down) receiver->PointerDown(position, pointerId);
        else receiver->PointerUp(position, pointerId);
    }
}

void TouchDispatcher::Describe(engine::TypeBuilder<TouchDispatcher>& t) { t.Base<engine::Script>(); }

}  // namespace kits
