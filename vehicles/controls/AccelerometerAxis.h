#pragma once
// Steering by tilting the device: the axis reads the device's sideways acceleration times a
// multiplier, unclamped, so a hard tilt reads beyond ±1.
#include <memory>
#include <string>

#include "engine/core/Script.h"
#include "kits/touch/VirtualAxis.h"

class AccelerometerAxis : public engine::Script {
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2.0f;

    float value() const { return axis_ ? axis_->value : 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AccelerometerAxis>& t);

private:
    std::shared_ptr<kits::VirtualAxis> axis_;
};
