/*
 * Takes extra speed off a car's body while its driver is braking. FindCar picks up the controller
 * and its body; each Update then passes this object's own fields to CheckBrakeState, which fills
 * them and decides whether the brake applies. Update acts on that answer by shortening the body's
 * velocity directly.
 */
#include "vehicles/extras/VehicleAdditionBrake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/vehicle/CarController.h"

namespace {
constexpr float kPressed = 0.1f;
constexpr float kRolling = 0.1f;
constexpr float kKmhPerMetrePerSecond = 3.6f;
}  // namespace

void VehicleAdditionBrake::FindCar() {
    if (!targetCar) targetCar = gameObject()->GetComponent<kits::CarController>();
    // Replaces any body set before, so the body belongs to the car found; without a car it is
    // cleared.
    targetRigidbody = targetCar ? targetCar->rigid() : nullptr;
}

bool VehicleAdditionBrake::CheckBrakeState(kits::CarController* car, engine::Ref<engine::Rigidbody>& body,
                                           float& speed, float minApplyBrakeSpeed, engine::Vector3& local) {
    local = engine::Vector3::zero();
    if (!car) return false;
    if (!body) body = car->rigid();
    speed = car->speed;
    // In the body's own frame the sign of z tells forward from backward travel, whichever way the
    // car faces.
    if (engine::Rigidbody* rigid = body.get())
        local = rigid->transform()->InverseTransformDirection(rigid->velocity());
    if (speed < minApplyBrakeSpeed) return false;
    // A pedal counts only against the motion: gas 0.5 brakes at local z -2 but not at 2.
    const bool forwards = local.z > kRolling && car->brakeInput > kPressed;
    const bool backwards = local.z < -kRolling && car->gasInput > kPressed;
    return car->handbrakeInput > kPressed || forwards || backwards;
}

bool VehicleAdditionBrake::CheckBrakeState(kits::CarController* car, engine::Ref<engine::Rigidbody>& body,
                                           float& speed, float minApplyBrakeSpeed) {
    engine::Vector3 ignored;
    return CheckBrakeState(car, body, speed, minApplyBrakeSpeed, ignored);
}

void VehicleAdditionBrake::Update() {
    kits::CarController* car = targetCar.get();
    if (!car) {
        velocity = localVelocity = engine::Vector3::zero();
        return;
    }
    const bool braking = CheckBrakeState(car, targetRigidbody, currentSpeed, minApplyBrakeSpeed, localVelocity);
    engine::Rigidbody* body = targetRigidbody.get();
    if (!body) return;
    if (braking) {
        inAdditionBrake = true;
        const engine::Vector3 v = body->velocity();
        // With 35 km/h per second, a 0.02 s frame takes off about 0.19 m/s: 10 becomes 9.81.
        const float slower = v.magnitude() - additionBrakeSpeed / kKmhPerMetrePerSecond * engine::Time::deltaTime;
        // The floor at zero keeps a large step from reversing the motion.
        body->SetVelocity(v.normalized() * (slower > 0.0f ? slower : 0.0f));
    } else {
        inAdditionBrake = false;
        // Not refreshed while braking, so it then holds the last velocity seen before the brake
        // came on.
        velocity = body->velocity();
    }
}

void VehicleAdditionBrake::Describe(engine::TypeBuilder<VehicleAdditionBrake>& t) {
    t.Base<engine::Script>();
    t.Field("targetCar", &VehicleAdditionBrake::targetCar);
    t.Field("minApplyBrakeSpeed", &VehicleAdditionBrake::minApplyBrakeSpeed);
    t.Field("additionBrakeSpeed", &VehicleAdditionBrake::additionBrakeSpeed);
    t.Method("Reset", &VehicleAdditionBrake::Reset);
}
