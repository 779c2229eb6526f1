/*
 * Finds the nearest collider on a segment by letting the broadphase propose objects and testing
 * their shapes one at a time. CastClosest sets up a Caster, whose process callback filters each
 * object, unfolds compounds into their children and hands them to Test. Test picks an exact box or
 * sphere formula or Bullet's single-shape ray test, and writes a nearer accepted hit into the
 * caller's RayResult. Each such hit also shortens the broadphase ray, so the search narrows as it
 * goes. Hits are compared as fractions of the segment, while the broadphase limit is a length.
 */
#include "engine/physics/internal/RayCast.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <limits>

namespace engine::physics_internal {
namespace {

// Slab test in the box's own frame. A ray that starts inside does not hit.
bool RayBox(const btBoxShape& box, const btTransform& where, const btVector3& from, const btVector3& to,
            float& fraction, btVector3& normal) {
    // Moving the ray into the box's frame turns the box into three axis-aligned slabs. The
    // direction is only rotated, so t keeps meaning a fraction of the original segment.
    btVector3 o = where.invXform(from);
    btVector3 d = where.getBasis().transpose() * (to - from);
    btVector3 half = box.getHalfExtentsWithMargin();
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the ray can only hit if it
        // already runs between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        float faceSign = -1;
        // A ray heading down the axis meets the positive face first, so the two times swap and the
        // normal points the other way.
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1;
        }
        // The ray is inside the box once it has entered the last slab, so the latest entry gives
        // both the fraction and the face. With half extent 1 and x going from -3 to 5, t1 is 0.25,
        // t2 is 0.5 and the normal is -x.
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = faceSign;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the ray starts inside or past the box; above 1 the box lies beyond
    // the segment's end.
    if (axis < 0 || enter < 0 || enter > 1) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    fraction = enter;
    normal = where.getBasis() * local;
    return true;
}

// Solves a*t*t + 2*b*t + c = 0 for the nearer crossing. For radius 1, starting 3 before the centre
// and ending 1 past it: a = 16, b = -12, c = 8, disc = 16, so t = 0.5, right at the surface.
bool RaySphere(const btSphereShape& sphere, const btTransform& where, const btVector3& from, const btVector3& to,
               float& fraction, btVector3& normal) {
    btVector3 d = to - from, m = from - where.getOrigin();
    float r = sphere.getRadius();
    float a = d.length2(), b = m.dot(d), c = m.length2() - r * r;
    if (c <= 0 || a <= 0) return false;  // starts inside, or no length
    float disc = b * b - a * c;
    if (disc < 0) return false;
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    fraction = t;
    normal = (m + d * t).normalized();
    return true;
}

// Keeps the nearest hit Bullet reports on one shape, with its normal in world space.
struct SingleShape : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
};

struct Caster : btBroadphaseRayCallback {
    const QueryFilter* filter = nullptr;
    btVector3 from, to;
    float length = 0;
    RayResult* best = nullptr;

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!filter->ObjectPasses(object)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& where = object->getWorldTransform();
        // Compounds are opened here so that box and sphere children get the exact tests too. The
        // child's index goes along because Resolve uses it to find the collider.
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(object, compound->getChildShape(i), where * compound->getChildTransform(i), i);
        } else {
            Test(object, shape, where, -1);
        }
        return true;
    }

    void Test(btCollisionObject* object, const btCollisionShape* shape, const btTransform& where, int child) {
        float fraction = 1;
        btVector3 normal;
        bool hit;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                hit = RayBox(*static_cast<const btBoxShape*>(shape), where, from, to, fraction, normal);
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                hit = RaySphere(*static_cast<const btSphereShape*>(shape), where, from, to, fraction, normal);
                break;
            default: {
                SingleShape single;
                single.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to), object, shape, where,
                                                single);
                hit = single.hasHit();
                fraction = single.m_closestHitFraction;
                normal = single.normal;
            }
        }
        // Distance is checked before the filter. A rejected collider leaves the best hit alone, so
        // whatever lies behind it can still be found.
        if (!hit || fraction >= best->fraction) return;
        ColliderState* c = filter->Accept(object, child);
        if (!c) return;
        best->collider = c;
        best->fraction = fraction;
        best->normal = normal;
        m_lambda_max = fraction * length;  // nothing further away can win now
    }
};

}  // namespace

bool CastClosest(btCollisionWorld& world, const btVector3& from, const btVector3& to, const QueryFilter& filter,
                 RayResult& out) {
    out = RayResult{};
    btVector3 delta = to - from;
    float length = delta.length();
    if (length <= 0) return false;
    Caster caster;
    caster.filter = &filter;
    caster.from = from;
    caster.to = to;
    caster.length = length;
    caster.best = &out;
    btVector3 dir = delta / length;
    for (int i = 0; i < 3; ++i) {
        // The broadphase divides by the direction in its box tests; a huge number stands for the
        // inverse of a zero component.
        caster.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
        caster.m_signs[i] = caster.m_rayDirectionInverse[i] < 0;
    }
    // The direction is unit length, so this limit is a distance. A hit at 0.25 of a 20 long
    // segment later lowers it to 5.
    caster.m_lambda_max = length;
    world.getBroadphase()->rayTest(from, to, caster);
    return out.collider != nullptr;
}

}  // namespace engine::physics_internal
