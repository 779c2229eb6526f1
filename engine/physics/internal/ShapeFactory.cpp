/*
 * Turns a collider description and a world scale into a Bullet shape, and tells when a built one
 * no longer matches. Measure reduces both inputs to four floats; BuildShape makes the shape from
 * them and stores them in the result, and ShapeOutdated measures again and compares. Because both
 * go through the same function, unchanged input gives identical floats and an exact comparison is
 * enough.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/Convert.h"

namespace engine::physics_internal {
namespace {

constexpr float kMinExtent = 1e-3f;   // a flat box still needs some thickness
constexpr float kBoxMargin = 0.04f;   // Bullet's default, kept inside the box
constexpr float kHullMargin = 0.005f;  // hulls grow by their margin, so keep it small

// The meaning of each slot depends on the kind: half extents, a radius, capsule radius, cylinder
// length and axis, or a mesh's absolute scale. Unused slots stay 0, so all four can always be
// compared.
struct Dims {
    float v[4] = {0, 0, 0, 0};
};

Dims Measure(const ColliderShape& s, const Vector3& scale) {
    Vector3 a(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    Dims d;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            d.v[0] = std::max(kMinExtent, std::fabs(s.size.x) * a.x * 0.5f);
            d.v[1] = std::max(kMinExtent, std::fabs(s.size.y) * a.y * 0.5f);
            d.v[2] = std::max(kMinExtent, std::fabs(s.size.z) * a.z * 0.5f);
            break;
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // gives 1.5.
            d.v[0] = std::max(kMinExtent, std::fabs(s.radius) * std::max({a.x, a.y, a.z}));
            break;
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            float along = a[axis];
            float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            float radius = std::max(kMinExtent, std::fabs(s.radius) * across);
            d.v[0] = radius;
            // The height includes both caps, while Bullet wants only the part between them. Radius
            // 0.5, height 2 on axis 1 at scale (1, 2, 1) gives 4 - 1 = 3; a height below the
            // diameter gives 0, in effect a sphere.
            d.v[1] = std::max(0.0f, std::fabs(s.height) * along - 2.0f * radius);
            // Kept among the floats so that a change of direction alone also counts as outdated.
            d.v[2] = static_cast<float>(axis);
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
            d.v[0] = a.x;
            d.v[1] = a.y;
            d.v[2] = a.z;
            break;
        case ColliderShape::Kind::None:
            break;
    }
    return d;
}

}  // namespace

bool ShapeOutdated(const BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
    if (built.kind != shape.kind) return true;
    Dims d = Measure(shape, scale);
    for (int i = 0; i < 4; ++i)
        if (d.v[i] != built.dims[i]) return true;
    size_t count = shape.points ? shape.points->size() : 0;
    // Points are compared by address and count, not by value; an empty list counts as null, as in
    // a fresh BuiltShape.
    const void* data = shape.points && count ? shape.points->data() : nullptr;
    return data != built.points || count != built.pointCount;
}

BuiltShape BuildShape(const ColliderShape& s, const Vector3& scale) {
    BuiltShape out;
    out.kind = s.kind;
    Dims d = Measure(s, scale);
    std::copy(d.v, d.v + 4, out.dims);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            btVector3 half(d.v[0], d.v[1], d.v[2]);
            auto box = std::make_unique<btBoxShape>(half);
            // Keeps the margin within half the thinnest half extent: 0.001 gives 0.0005.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({d.v[0], d.v[1], d.v[2]})));
            out.volume = 8.0f * d.v[0] * d.v[1] * d.v[2];
            out.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            out.shape = std::make_unique<btSphereShape>(d.v[0]);
            out.volume = 4.18879f * d.v[0] * d.v[0] * d.v[0];
            break;
        case ColliderShape::Kind::Capsule: {
            float r = d.v[0], cylinder = d.v[1];
            int axis = static_cast<int>(d.v[2]);
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            out.volume = 3.14159f * r * r * (cylinder + 4.0f / 3.0f * r);
            break;
        }
        case ColliderShape::Kind::ConvexMesh: {
            if (!s.points || s.points->empty()) {
                out.kind = ColliderShape::Kind::None;
                break;
            }
            auto hull = std::make_unique<btConvexHullShape>();
            // False puts off the bounds update for each point, so recalcLocalAabb must run before
            // getAabb.
            for (const Vector3& p : *s.points) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
            hull->recalcLocalAabb();
            hull->setMargin(kHullMargin);
            btVector3 lo, hi;
            hull->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = hi - lo;
            // The bounding box stands in for the hull's own volume, with a floor that keeps it
            // above zero.
            out.volume = std::max(1e-6f, extent.x() * extent.y() * extent.z());
            out.points = s.points->data();
            out.pointCount = s.points->size();
            out.shape = std::move(hull);
            break;
        }
        case ColliderShape::Kind::None:
            break;
    }
    return out;
}

}  // namespace engine::physics_internal
