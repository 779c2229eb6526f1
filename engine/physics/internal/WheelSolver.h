#pragma once
// Runs every registered wheel for one step: suspension rays and springs, then grip solved for all
// wheels of a body together so that they hold a braked vehicle without it creeping.
#include "engine/physics/internal/PhysicsImpl.h"

namespace engine::physics_internal {

class WheelSolver {
public:
    static void Step(PhysicsWorld::Impl& physics, float dt);
};

}  // namespace engine::physics_internal
