#pragma once
// A wheel that drives itself from the touch controls' pedals ("Vertical" x 100 motor torque,
// "Jump" x 5000 brake torque) with its object on the wheel's pose, and a read-out that copies a
// wheel collider's state every frame for inspection.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSettings.h"

namespace engine {
class WheelCollider;
}

class WheelFollow : public engine::Script {
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vector3 pos;
    engine::Quaternion rot;

    void Update() override;
    static void Describe(engine::TypeBuilder<WheelFollow>& t);
};

class WheelColliderInfos : public engine::Script {
public:
    engine::Ref<engine::WheelCollider> target;  // the one on this object when unset
    bool isGrounded = false;
    float steerAngle = 0.0f;
    float brakeTorque = 0.0f;
    float motorTorque = 0.0f;
    float wheelDampingRate = 0.0f;
    float rpm = 0.0f;
    float mass = 0.0f;
    engine::JointSpring suspensionSpring;
    float suspensionDistance = 0.0f;
    float radius = 0.0f;
    engine::Vector3 center;
    float forceAppPointDistance = 0.0f;
    float sprungMass = 0.0f;

    void Reset();
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<WheelColliderInfos>& t);
};
