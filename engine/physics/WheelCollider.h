#pragma once
// A ray-suspension wheel: each physics step it casts down along its object's up axis, pushes its
// body up with a spring and damper, and grips the ground along and across its rolling direction.
// It adds no shape of its own; switching its object off takes the wheel out, switching it on
// seats it afresh.
#include "engine/physics/Collider.h"
#include "engine/physics/JointSettings.h"

namespace engine {

namespace physics_internal {
class WheelSolver;
}

// Grip as a function of slip: full grip up to the extremum, falling to the asymptote beyond it.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    // Friction coefficient available at this slip.
    float Evaluate(float slip) const;
    static void Describe(TypeBuilder<WheelFrictionCurve>& t);
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;  // suspension force, newtons
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

class WheelCollider : public Collider {
public:
    WheelCollider();
    ~WheelCollider() override;

    float mass = 20.0f;
    float radius = 0.5f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    float forceAppPointDistance = 0.0f;  // up from the bottom of the wheel
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;  // newton metres, positive rolls forward
    float brakeTorque = 0.0f;  // newton metres, never negative
    float steerAngle = 0.0f;   // degrees about the up axis, positive to the right

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }
    // Wheel centre and its rotation (steer and spin included) in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // False while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;

    ColliderShape shape() const override { return {}; }
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<WheelCollider>& t);

private:
    friend class PhysicsWorld;
    friend class physics_internal::WheelSolver;
    float rpm_ = 0.0f;
    float spinAngle_ = 0.0f;  // degrees rolled, for the pose
    bool grounded_ = false;
    float sprungMass_ = 0.0f;
    float compression_ = 0.0f;  // metres of travel used, 0 at full extension
    bool seated_ = false;       // false until the first step after (re)activation
    WheelHit hit_;
    Vector3 hubPosition_;
};

}  // namespace engine
