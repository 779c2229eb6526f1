#pragma once
// An extra brake beside the car controller for heavy vehicles: above `minApplyBrakeSpeed`, with
// the hand brake on or a pedal pressed against the way of travel, the body's speed drops by
// `additionBrakeSpeed` km/h every second on top of what the controller's brakes do.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}
namespace kits {
class CarController;
}

class VehicleAdditionBrake : public engine::Script {
public:
    engine::Ref<kits::CarController> targetCar;  // the one on this object when unset
    engine::Ref<engine::Rigidbody> targetRigidbody;
    float minApplyBrakeSpeed = 8.0f;   // km/h
    float additionBrakeSpeed = 35.0f;  // km/h per second
    float currentSpeed = 0.0f;         // km/h
    bool inAdditionBrake = false;
    engine::Vector3 velocity;
    engine::Vector3 localVelocity;

    // Whether the brake applies to a controller; the body is fetched into `body` when empty.
    // Without a controller: false and a zero local velocity.
    static bool CheckBrakeState(kits::CarController* car, engine::Ref<engine::Rigidbody>& body, float& speed,
                                float minApplyBrakeSpeed, engine::Vector3& localVelocity);
    static bool CheckBrakeState(kits::CarController* car, engine::Ref<engine::Rigidbody>& body, float& speed,
                                float minApplyBrakeSpeed);

    void Start() override { FindCar(); }
    void Reset() { FindCar(); }
    void Update() override;

    static void Describe(engine::TypeBuilder<VehicleAdditionBrake>& t);

private:
    void FindCar();
};
