#include "vehicles/controls/HudTouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/PointerReceiver.h"

using engine::Input;
using engine::TouchPhase;

namespace {
bool Lifts(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

void HudTouchDispatcher::Update() {
    // Most frames nothing is pressed or lifted: find that out before gathering the receivers.
    bool anyTouch = false;
    for (const engine::Touch& t : Input::touches()) anyTouch |= t.phase == TouchPhase::Began || Lifts(t.phase);
    const bool mouseDown = !anyTouch && Input::GetMouseButtonDown(0);
    if (!anyTouch && !mouseDown && !Input::GetMouseButtonUp(0)) return;
    auto receivers = gameObject()->GetComponents<kits::PointerReceiver>();
    if (receivers.empty()) return;
    if (anyTouch) {
        for (const engine::Touch& t : Input::touches()) {
            bool down = t.phase == TouchPhase::Began;
            if (!down && !Lifts(t.phase)) continue;
            for (auto* r : receivers) {
                if (down)
                    r->PointerDown(t.position, t.fingerId);
                else
                    r->PointerUp(t.position, t.fingerId);
            }
        }
        return;
    }
    engine::Vector3 m = Input::mousePosition();
    for (auto* r : receivers) {
        if (mouseDown)
            r->PointerDown({m.x, m.y}, kMousePointerId);
        else
            r->PointerUp({m.x, m.y}, kMousePointerId);
    }
}

void HudTouchDispatcher::Describe(engine::TypeBuilder<HudTouchDispatcher>& t) { t.Base<engine::Script>(); }
