#pragma once
// A ball joint with a cone of swing and limited twist about the axis; tows trailers and hangs
// limbs.
#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class CharacterJoint : public Joint {
public:
    CharacterJoint();

    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& a);
    const SoftJointLimit& lowTwistLimit() const { return lowTwist_; }
    void SetLowTwistLimit(const SoftJointLimit& l);
    const SoftJointLimit& highTwistLimit() const { return highTwist_; }
    void SetHighTwistLimit(const SoftJointLimit& l);
    const SoftJointLimit& swing1Limit() const { return swing1_; }
    void SetSwing1Limit(const SoftJointLimit& l);
    const SoftJointLimit& swing2Limit() const { return swing2_; }
    void SetSwing2Limit(const SoftJointLimit& l);

    JointKind kind() const override { return JointKind::Character; }
    static void Describe(TypeBuilder<CharacterJoint>& t);

private:
    Vector3 swingAxis_{0, 1, 0};
    SoftJointLimit lowTwist_;
    SoftJointLimit highTwist_;
    SoftJointLimit swing1_;
    SoftJointLimit swing2_;
};

}  // namespace engine
