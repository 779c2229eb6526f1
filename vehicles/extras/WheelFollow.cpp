/*
 * Links wheel colliders to the scene in two separate ways: one script places its object on a wheel
 * and feeds that wheel torque, the other only reads a wheel's state into its own fields.
 */
#include "vehicles/extras/WheelFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchAxisRegistry.h"

void WheelFollow::Update() {
    engine::WheelCollider* w = wheel.get();
    if (!w) return;
    w->GetWorldPose(pos, rot);
    transform()->SetPositionAndRotation(pos, rot);
    kits::TouchAxisRegistry* axes = kits::TouchAxisRegistry::Current();
    // Without a touch registry both pedals read 0, which clears the torques instead of leaving the
    // last ones acting.
    const float gas = axes ? axes->GetAxis("Vertical") : 0.0f;
    const float brake = axes ? axes->GetAxis("Jump") : 0.0f;
    w->motorTorque = gas * 100.0f;
    w->brakeTorque = brake * 5000.0f;
}

void WheelFollow::Describe(engine::TypeBuilder<WheelFollow>& t) {
    t.Base<engine::Script>();
    t.Field("wheel", &WheelFollow::wheel);
}

// Overwrites a target already set; Start calls it only when there is none.
void WheelColliderInfos::Reset() {
    target = gameObject()->GetComponent<engine::WheelCollider>();
}

void WheelColliderInfos::Start() {
    if (!target) Reset();
}

void WheelColliderInfos::Update() {
    const engine::WheelCollider* w = target.get();
    // With no wheel the fields keep the values last copied.
    if (!w) return;
    isGrounded = w->isGrounded();
    steerAngle = w->steerAngle;
    brakeTorque = w->brakeTorque;
    motorTorque = w->motorTorque;
    wheelDampingRate = w->wheelDampingRate;
    rpm = w->rpm();
    mass = w->mass;
    suspensionSpring = w->suspensionSpring;
    suspensionDistance = w->suspensionDistance;
    radius = w->radius;
    center = w->center();
    forceAppPointDistance = w->forceAppPointDistance;
    sprungMass = w->sprungMass();
}

void WheelColliderInfos::Describe(engine::TypeBuilder<WheelColliderInfos>& t) {
    t.Base<engine::Script>();
    // The copied values are not described, as Update refills them from the target.
    t.Field("target", &WheelColliderInfos::target);
    t.Method("Reset", &WheelColliderInfos::Reset);
}
