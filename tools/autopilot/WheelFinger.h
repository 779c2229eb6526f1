#pragma once
// Steering through the HUD's on-screen wheel, for a player who chose the wheel layout: a finger
// held on the wheel's rim is moved round its centre until the wheel stands at the wanted turn. The
// wheel follows the finger's angle from where it went down, so the finger's angle is the turn.
#include "engine/core/Ref.h"
#include "tools/autopilot/CachedComponent.h"
#include "engine/math/Vector2.h"

class CarMachineCtrl;
class SteeringWheel;
namespace kits {
class CarController;
}

class WheelFinger {
public:
    static constexpr float kMostPerFrame = 60.0f;  // degrees the finger moves in one frame
    static constexpr int kTakeFrames = 5;          // frames a touch has to take the wheel

    // True while the HUD shows the wheel and the finger steers it by `steer` (-1 left to 1 right);
    // false when the vehicle is steered some other way.
    bool Steer(kits::CarController& car, float steer);
    void Release();
    bool holding() const { return finger_ >= 0; }

private:
    SteeringWheel* ShownWheel(kits::CarController& car);
    engine::Vector2 OnRim(float degrees) const;

    CachedComponent<CarMachineCtrl> cab_;
    CachedComponent<SteeringWheel> shownWheel_;
    engine::Ref<SteeringWheel> wheel_;
    int finger_ = -1;
    int sinceDown_ = 0;
    float downAngle_ = 90.0f;  // degrees, counter-clockwise from the right, where the finger went down
    float angle_ = 90.0f;
    engine::Vector2 centre_;
    float radius_ = 0;
};
