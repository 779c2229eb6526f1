/*
 * Keeps the capsule's measures and reports them as a ColliderShape. Each setter stores its value
 * before calling ShapeChanged, so a shape read in response already has the new value.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

// An axis outside 0 to 2 is logged and replaced: SetDirection(5) stores 1, so shape() never
// reports an axis that does not exist.
void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        LogWarning("CapsuleCollider direction must be 0, 1 or 2; using 1 (y)", this);
        axis = 1;
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center();
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    t.Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    t.Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
