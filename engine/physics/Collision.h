#pragma once
// What a script learns of a contact between two solid colliders.
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points away from the other collider, towards this one
    float separation = 0.0f;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    // Velocity of this side's body relative to the other's at the first contact, taken before the
    // step resolved it (so an impact reports its closing speed).
    Vector3 relativeVelocity;
    Vector3 impulse;  // total impulse the step applied to this side
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, null when it is static
    GameObject* gameObject = nullptr;  // the other collider's object
    std::vector<ContactPoint> contacts;

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const;
};

}  // namespace engine
