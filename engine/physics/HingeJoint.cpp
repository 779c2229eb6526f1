/*
 * Holds a hinge's limits and motor and passes changes on through SettingsChanged. The angle is
 * read from the Bullet constraint, while the rate is computed from the two bodies.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/States.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void HingeJoint::SetUseLimits(bool on) {
    useLimits_ = on;
    SettingsChanged();
}
void HingeJoint::SetLimits(const JointLimits& l) {
    limits_ = l;
    SettingsChanged();
}
void HingeJoint::SetUseMotor(bool on) {
    useMotor_ = on;
    SettingsChanged();
}
void HingeJoint::SetMotor(const JointMotor& m) {
    motor_ = m;
    SettingsChanged();
}

float HingeJoint::angle() const {
    auto* s = physicsState();
    // Gives null for a missing or different constraint, and angle() then returns 0.
    auto* hinge = s ? dynamic_cast<btHingeConstraint*>(s->constraint.get()) : nullptr;
    // Bullet's sign is flipped and radians become degrees: -0.5 from Bullet reads as about 28.6.
    return hinge ? -hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

// Projects the relative spin on the world axis, so spin about other axes does not count. Spins of
// 3 and 1 rad/s along the axis give 2 rad/s, about 114.6 degrees per second. Without a connected
// body the other side counts as still.
float HingeJoint::velocity() const {
    Rigidbody* own = GetComponent<Rigidbody>();
    if (!own) return 0.0f;
    Vector3 spin = own->angularVelocity();
    if (Rigidbody* other = connectedBody()) spin -= other->angularVelocity();
    Vector3 worldAxis = transform()->TransformDirection(axis()).normalized();
    return Vector3::Dot(spin, worldAxis) * Mathf::Rad2Deg;
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& t) {
    t.Base<Joint>();
    t.Property("useLimits", &HingeJoint::useLimits, &HingeJoint::SetUseLimits);
    t.Property("limits", &HingeJoint::limits, &HingeJoint::SetLimits);
    t.Property("useMotor", &HingeJoint::useMotor, &HingeJoint::SetUseMotor);
    t.Property("motor", &HingeJoint::motor, &HingeJoint::SetMotor);
}

}  // namespace engine
