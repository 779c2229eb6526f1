/*
 * Keeps a point cloud and offers it to the simulation as a convex mesh.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    // Without points the kind is None, so the collider adds nothing to the simulation.
    s.kind = points_.empty() ? ColliderShape::Kind::None : ColliderShape::Kind::ConvexMesh;
    s.center = center();
    // Borrowed, not copied: the shape must not outlive this collider, and SetPoints changes what
    // it sees.
    s.points = &points_;
    return s;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
    t.Base<Collider>();
    t.Property("points", &MeshCollider::points, &MeshCollider::SetPoints);
}

}  // namespace engine
