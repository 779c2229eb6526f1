#pragma once
// Holds two bodies (or a body and the world) in their relative pose.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
public:
    JointKind kind() const override { return JointKind::Fixed; }
    static void Describe(TypeBuilder<FixedJoint>& t);
};

}  // namespace engine
