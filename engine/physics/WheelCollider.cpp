/*
 * Works out tyre grip from slip, reports a wheel's pose and ground contact, and enters or leaves
 * the physics world as the component is switched. The pose and hit getters only read stored state,
 * choosing by grounded_ and seated_. Enabling and disabling both clear those flags, so old hub and
 * hit values are not reported afterwards.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = slip < 0 ? -slip : slip;
    float value;
    // Equal or reversed slips are settled here as a plain step, which keeps a zero or negative
    // span out of the division below. With the default curve, slip 0.6 gives 1 - 0.5 * 0.2 / 0.4 =
    // 0.75.
    if (s <= extremumSlip || asymptoteSlip <= extremumSlip)
        value = s <= extremumSlip ? extremumValue : asymptoteValue;
    else if (s >= asymptoteSlip)
        value = asymptoteValue;
    else
        value = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return std::max(0.0f, value * stiffness);
}

void WheelFrictionCurve::Describe(TypeBuilder<WheelFrictionCurve>& t) {
    t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
    t.Field("extremumValue", &WheelFrictionCurve::extremumValue);
    t.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    t.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    t.Field("stiffness", &WheelFrictionCurve::stiffness);
}

WheelCollider::WheelCollider() = default;
WheelCollider::~WheelCollider() = default;

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    // With neither flag set, the hub is placed at full suspension travel below the centre.
    position = seated_ || grounded_ ? hubPosition_ : t->TransformPoint(center()) - t->up() * suspensionDistance;
    // Read from the right: spin about the wheel's own axle, then steer, then the object's
    // rotation. In another order the axle would wobble as the wheel rolls.
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
               Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // The caller's hit is left untouched in this case.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::OnEnable() {
    seated_ = false;
    grounded_ = false;
    compression_ = 0;
    CurrentPhysics().Add(*this);
}

void WheelCollider::OnDisable() {
    grounded_ = false;
    seated_ = false;
    rpm_ = 0;
    if (PhysicsWorld* p = PhysicsWorld::Existing()) p->Remove(*this);
}

// Registers the settings only; running state such as rpm_ and compression_ stays out.
void WheelCollider::Describe(TypeBuilder<WheelCollider>& t) {
    t.Base<Collider>();
    t.Field("mass", &WheelCollider::mass);
    t.Field("radius", &WheelCollider::radius);
    t.Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
    t.Field("suspensionDistance", &WheelCollider::suspensionDistance);
    t.Field("suspensionSpring", &WheelCollider::suspensionSpring);
    t.Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance);
    t.Field("forwardFriction", &WheelCollider::forwardFriction);
    t.Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
    t.Field("motorTorque", &WheelCollider::motorTorque);
    t.Field("brakeTorque", &WheelCollider::brakeTorque);
    t.Field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace engine
