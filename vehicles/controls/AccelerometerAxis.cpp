#include "vehicles/controls/AccelerometerAxis.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchInput.h"

void AccelerometerAxis::OnEnable() {
    if (!axis_) axis_ = std::make_shared<kits::VirtualAxis>(axisName);
    kits::TouchInput::RegisterVirtualAxis(axis_);
}

void AccelerometerAxis::OnDisable() {
    kits::TouchInput::UnregisterVirtualAxis(axis_);
    if (axis_) axis_->value = 0.0f;
}

void AccelerometerAxis::Update() {
    if (axis_) axis_->value = engine::Input::acceleration().x * gyroTiltMultiplier;
}

void AccelerometerAxis::Describe(engine::TypeBuilder<AccelerometerAxis>& t) {
    t.Base<engine::Script>();
    t.Field("axisName", &AccelerometerAxis::axisName);
    t.Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}
