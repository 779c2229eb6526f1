#pragma once
// The six planes of a camera's view volume, for telling which renderers a camera can see.
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

// Points p with Dot(normal, p) + distance >= 0 lie on the inner side.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
};

class Frustum {
public:
    // The volume that a world-to-clip matrix (projection * view, GL depth -1..1) maps into the unit cube.
    static Frustum FromWorldToClip(const Matrix4x4& worldToClip);

    // Conservative: a box near a corner of the volume may pass although it lies just outside.
    bool Intersects(const Bounds& box) const;

    std::array<Plane, 6> planes;  // left, right, bottom, top, near, far
};

}  // namespace engine
