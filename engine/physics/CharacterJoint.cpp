/*
 * Holds the swing axis and the four angular limits of a character joint. Setters store the value
 * and call SettingsChanged, which tells the physics world if the joint is registered.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

// A SoftJointLimit starts at 0, so usable defaults are set here: twist from -20 to 70 degrees, a
// span of 90, and 40 for each swing. Bounciness stays 0.
CharacterJoint::CharacterJoint() {
    lowTwist_.limit = -20.0f;
    highTwist_.limit = 70.0f;
    swing1_.limit = 40.0f;
    swing2_.limit = 40.0f;
}

void CharacterJoint::SetSwingAxis(const Vector3& a) {
    swingAxis_ = a;
    SettingsChanged();
}
// Replaces the whole record; to change one field, copy lowTwistLimit(), edit the copy and pass it
// back.
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& l) {
    lowTwist_ = l;
    SettingsChanged();
}
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& l) {
    highTwist_ = l;
    SettingsChanged();
}
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& l) {
    swing1_ = l;
    SettingsChanged();
}
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& l) {
    swing2_ = l;
    SettingsChanged();
}

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& t) {
    t.Base<Joint>();
    t.Property("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::SetSwingAxis);
    t.Property("lowTwistLimit", &CharacterJoint::lowTwistLimit, &CharacterJoint::SetLowTwistLimit);
    t.Property("highTwistLimit", &CharacterJoint::highTwistLimit, &CharacterJoint::SetHighTwistLimit);
    t.Property("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::SetSwing1Limit);
    t.Property("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::SetSwing2Limit);
}

}  // namespace engine
