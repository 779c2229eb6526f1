/*
 * Follows one pointer at a time and writes its movement to two virtual axes. Update serves the
 * pointer already held, mouse or finger, and looks for a new press only when there is none.
 * OnEnable must have made the axes before Set runs, because Set uses them unchecked; Free ends a
 * hold and zeroes both.
 */
#include "kits/touch/TouchPad.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchDispatcher.h"
#include "kits/touch/TouchInput.h"

namespace kits {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

bool TouchPad::Contains(Vector2 screenPoint) const {
    // One zero side is enough: a zone 0 wide and 720 high also takes the whole screen.
    if (zone.width == 0.0f || zone.height == 0.0f) return true;
    return zone.Contains(screenPoint, true);
}

void TouchPad::OnEnable() {
    if (!horizontal_) horizontal_ = std::make_shared<VirtualAxis>(horizontalAxisName);
    if (!vertical_) vertical_ = std::make_shared<VirtualAxis>(verticalAxisName);
    Free();
    TouchInput::RegisterVirtualAxis(horizontal_);
    TouchInput::RegisterVirtualAxis(vertical_);
}

void TouchPad::OnDisable() {
    Free();
    TouchInput::UnregisterVirtualAxis(horizontal_);
    TouchInput::UnregisterVirtualAxis(vertical_);
}

void TouchPad::Set(Vector2 delta) {
    horizontal_->value = delta.x * sensitivity;
    vertical_->value = delta.y * sensitivity;
}

void TouchPad::Free() {
    pointerId_ = -1;
    if (horizontal_) horizontal_->value = 0.0f;
    if (vertical_) vertical_->value = 0.0f;
}

void TouchPad::Update() {
    const auto& touches = Input::touches();
    if (pointerId_ == TouchDispatcher::kMousePointerId) {
        Vector2 m{Input::mousePosition().x, Input::mousePosition().y};
        if (!Input::GetMouseButton(0)) return Free();
        // The mouse movement is the difference from last frame's position, so x going from 100 to
        // 140 at sensitivity 0.1 gives 4.
        Set(m - lastMouse_);
        lastMouse_ = m;
        return;
    }
    if (pointerId_ >= 0) {
        for (const engine::Touch& t : touches) {
            if (t.fingerId != pointerId_) continue;
            // Leaving the loop leads to Free, as does a held finger missing from the list, so a
            // finger that is gone cannot keep the pad.
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
            // A finger that did not move writes zeros; otherwise the axes would keep the previous
            // frame's movement.
            Set(t.phase == TouchPhase::Moved ? t.deltaPosition : Vector2{});
            return;
        }
        return Free();
    }
    for (const engine::Touch& t : touches)
        if (t.phase == TouchPhase::Began && Contains(t.position)) {
            pointerId_ = t.fingerId;
            return Set({});
        }
    if (touches.empty() && Input::GetMouseButtonDown(0)) {
        Vector2 m{Input::mousePosition().x, Input::mousePosition().y};
        if (!Contains(m)) return;
        pointerId_ = TouchDispatcher::kMousePointerId;
        lastMouse_ = m;
        Set({});
    }
}

void TouchPad::Describe(engine::TypeBuilder<TouchPad>& t) {
    t.Base<engine::Script>();
    t.Field("horizontalAxisName", &TouchPad::horizontalAxisName);
    t.Field("verticalAxisName", &TouchPad::verticalAxisName);
    t.Field("sensitivity", &TouchPad::sensitivity);
}

}  // namespace kits
