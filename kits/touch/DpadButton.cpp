/*
 * Turns presses into the value of one virtual axis that is registered while the button is enabled.
 * Press records its pointer, Release acts for that pointer alone, and both Release and OnDisable
 * go through ForceRelease to zero the axis.
 */
#include "kits/touch/DpadButton.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchInput.h"

namespace kits {

bool DpadButton::Contains(engine::Vector2 screenPoint) const {
    for (const engine::Rect& r : rects)
        if (r.Contains(screenPoint, true)) return true;
    return false;
}

void DpadButton::SetValue(float v) {
    if (axis_) axis_->value = v;
}

void DpadButton::Press(engine::Vector2, int pointerId) {
    SetValue(engine::Mathf::Clamp(AxisMultiplier, -1.0f, 1.0f));
    LastFingerId = pointerId;
}

void DpadButton::Release(int pointerId) {
    // A newer press overwrites LastFingerId, so after presses by 3 and then 4 the lift of 3 must
    // leave the axis alone.
    if (LastFingerId != pointerId) return;
    ForceRelease();
}

void DpadButton::ForceRelease() {
    SetValue(0.0f);
    LastFingerId = -1;
}

void DpadButton::OnEnable() {
    if (!axis_) axis_ = std::make_shared<VirtualAxis>(AxisName);
    LastFingerId = -1;
    TouchInput::RegisterVirtualAxis(axis_);
    SetValue(0.0f);
}

void DpadButton::OnDisable() {
    // The axis object outlives the disable, so without this value() would go on returning the held
    // value.
    ForceRelease();
    TouchInput::UnregisterVirtualAxis(axis_);
}

void DpadButton::Describe(engine::TypeBuilder<DpadButton>& t) {
    t.Base<engine::Script>();
    t.Field("AxisName", &DpadButton::AxisName);
    t.Field("AxisMultiplier", &DpadButton::AxisMultiplier);
    t.Method("ForceRelease", &DpadButton::ForceRelease);
}

}  // namespace kits
