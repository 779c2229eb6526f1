#pragma once
// Base of every collider: a shape on a game object that belongs to the nearest Rigidbody on the
// object or above it (several colliders under one body form one compound), or stands static when
// there is none. Triggers report overlaps instead of pushing bodies apart.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_internal {
struct ColliderState;
}

// What a collider looks like, in its object's local space before scaling.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, ConvexMesh };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* points = nullptr;  // convex mesh
};

class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider (empty at the object's position when it has no shape).
    Bounds bounds() const;

    // The shape this collider contributes; None adds nothing to the simulation.
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider>& t);

protected:
    // Subclasses call this when a field that changes the shape was set.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_;
    physics_internal::ColliderState* state_ = nullptr;  // set while registered
};

}  // namespace engine
