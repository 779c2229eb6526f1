#pragma once
// Builds Bullet shapes from collider descriptions at the collider's world scale.
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"

namespace engine::physics_internal {

// A built shape and the values it was built from, to see when it must be built again.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape::Kind kind = ColliderShape::Kind::None;
    float dims[4] = {0, 0, 0, 0};
    const void* points = nullptr;
    size_t pointCount = 0;
    float volume = 0.0f;
};

// True when the shape would come out different from what `built` holds.
bool ShapeOutdated(const BuiltShape& built, const ColliderShape& shape, const Vector3& scale);
BuiltShape BuildShape(const ColliderShape& shape, const Vector3& scale);

}  // namespace engine::physics_internal
