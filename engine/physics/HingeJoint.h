#pragma once
// Lets the body turn about one axis through the anchor, with optional limits and a motor.
#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& l);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& m);

    // Current angle about the axis (degrees) and its rate (degrees per second).
    float angle() const;
    float velocity() const;

    JointKind kind() const override { return JointKind::Hinge; }
    static void Describe(TypeBuilder<HingeJoint>& t);

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace engine
