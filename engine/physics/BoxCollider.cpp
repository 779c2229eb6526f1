/*
 * Keeps the box size and reports it with the centre as a ColliderShape; SetSize stores first and
 * then calls ShapeChanged, which reaches the physics world only while the collider is registered.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center();
    s.size = size_;
    return s;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace engine
