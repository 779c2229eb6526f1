#pragma once
// The closest collider along a segment. Boxes and spheres are intersected exactly, which is both
// cheaper and steadier than Bullet's iterative ray cast (wheels cast four rays every step); other
// shapes go through Bullet's own ray test.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/QueryFilter.h"

namespace engine::physics_internal {

struct RayResult {
    ColliderState* collider = nullptr;
    float fraction = 1.0f;  // of the way from `from` to `to`
    btVector3 normal{0, 1, 0};
};

bool CastClosest(btCollisionWorld& world, const btVector3& from, const btVector3& to, const QueryFilter& filter,
                 RayResult& out);

}  // namespace engine::physics_internal
