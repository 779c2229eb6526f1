#include "vehicles/controls/HudTouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/PointerReceiver.h"

using engine::Input;
using engine::TouchPhase;

void HudTouchDispatcher::Update() {
    auto receivers = gameObject()->GetComponents<kits::PointerReceiver>();
    if (receivers.empty()) return;
    bool passedTouch = false;
    for (const engine::Touch& t : Input::touches()) {
        bool down = t.phase == TouchPhase::Began;
        bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (!down && !up) continue;
        passedTouch = true;
        for (auto* r : receivers) {
            if (down)
                r->PointerDown(t.position, t.fingerId);
            else
                r->PointerUp(t.position, t.fingerId);
        }
    }
    if (passedTouch) return;
    bool down = Input::GetMouseButtonDown(0);
    if (!down && !Input::GetMouseButtonUp(0)) return;
    engine::Vector3 m = Input::mousePosition();
    for (auto* r : receivers) {
        if (down)
            r->PointerDown({m.x, m.y}, kMousePointerId);
        else
            r->PointerUp({m.x, m.y}, kMousePointerId);
    }
}

void HudTouchDispatcher::Describe(engine::TypeBuilder<HudTouchDispatcher>& t) { t.Base<engine::Script>(); }
