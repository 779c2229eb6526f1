#pragma once
// Small records that joints and wheels are configured with (edited in templates).
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Angular limits of a hinge, in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
    static void Describe(TypeBuilder<JointLimits>& t);
};

// Drives a hinge towards a speed (degrees per second) with at most `force`.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
    static void Describe(TypeBuilder<JointMotor>& t);
};

// A spring and damper; for a wheel, targetPosition is the rest point along the suspension travel
// (0 fully extended, 1 fully compressed).
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
    static void Describe(TypeBuilder<JointSpring>& t);
};

// One limit of a character joint, in degrees.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    static void Describe(TypeBuilder<SoftJointLimit>& t);
};

}  // namespace engine
