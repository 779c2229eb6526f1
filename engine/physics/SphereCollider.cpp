/*
 * Describes a sphere to the physics: setting the radius reports a shape change, and shape() builds
 * a fresh description from the current centre and radius.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center();
    s.radius = radius_;
    return s;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace engine
