/*
 * Lists the fields of the joint records by the names data uses for them. Fields are bound directly
 * with no setter, so a joint hears of a change only when the whole record goes through its own
 * setter, such as HingeJoint::SetLimits.
 */
#include "engine/physics/JointSettings.h"

namespace engine {

void JointLimits::Describe(TypeBuilder<JointLimits>& t) {
    t.Field("min", &JointLimits::min);
    t.Field("max", &JointLimits::max);
    t.Field("bounciness", &JointLimits::bounciness);
}

void JointMotor::Describe(TypeBuilder<JointMotor>& t) {
    t.Field("targetVelocity", &JointMotor::targetVelocity);
    t.Field("force", &JointMotor::force);
    t.Field("freeSpin", &JointMotor::freeSpin);
}

void JointSpring::Describe(TypeBuilder<JointSpring>& t) {
    t.Field("spring", &JointSpring::spring);
    t.Field("damper", &JointSpring::damper);
    t.Field("targetPosition", &JointSpring::targetPosition);
}

void SoftJointLimit::Describe(TypeBuilder<SoftJointLimit>& t) {
    t.Field("limit", &SoftJointLimit::limit);
    t.Field("bounciness", &SoftJointLimit::bounciness);
}

}  // namespace engine
