#pragma once
// Rays and the hits that queries report.
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, null for a static collider
    Transform* transform() const;    // the body's transform, else the collider's
};

}  // namespace engine
