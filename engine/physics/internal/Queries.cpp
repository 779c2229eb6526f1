// Ray casts, sphere casts and overlap tests over the Bullet scene, filtered by layer mask and by
// whether triggers count.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/PhysicsImpl.h"
#include "engine/physics/internal/QueryFilter.h"
#include "engine/physics/internal/RayCast.h"

namespace engine {

using namespace physics_internal;

namespace {

// Stands in for an unbounded distance; longer rays lose precision in the hit fraction.
constexpr float kUnboundedRay = 5000.0f;

// Clamps the requested distance to 0..5000: an infinite distance becomes 5000, a negative one
// becomes 0, which the casts below treat as no hit.
float RayLength(float maxDistance) { return std::clamp(maxDistance, 0.0f, kUnboundedRay); }

bool HitTriggers(const PhysicsWorld& physics, QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return physics.queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Builds the public result from a state the filter accepted. A zero normal is passed through as it
// is, since normalising it would divide by zero; rigidbody stays null for a collider without an
// owning body.
RaycastHit MakeHit(const ColliderState& c, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = c.collider;
    hit.rigidbody = c.owner ? c.owner->rb : nullptr;
    return hit;
}

// Bullet reports some normals in the hit object's own frame. Only the basis is applied, because a
// direction must not pick up the object's position.
btVector3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    return inWorld ? n : o->getWorldTransform().getBasis() * n;
}

// Collects the hits that pass the filter along the ray, in whatever order Bullet finds them;
// RaycastAll sorts them afterwards.
struct AllRays : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    struct Entry {
        float fraction;
        ColliderState* collider;
        btVector3 normal;
    };
    std::vector<Entry> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.ObjectPasses(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet puts the index of a compound's child in m_triangleIndex. Without shape info -1 is
        // passed, which Resolve accepts for bodies that use their single shape directly.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (ColliderState* c = filter.Accept(r.m_collisionObject, child)) {
            m_collisionObject = r.m_collisionObject;
            hits.push_back({r.m_hitFraction, c, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace)});
        }
        // The closest fraction is handed back unchanged, so the ray keeps its full length and
        // colliders behind this one are still reported.
        return m_closestHitFraction;
    }
};

// Keeps the nearest accepted hit of a swept shape. The fraction is lowered only after the filter
// has passed, so a rejected collider cannot hide one behind it.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    ColliderState* hit = nullptr;
    btVector3 point, normal;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.ObjectPasses(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* c = filter.Accept(r.m_hitCollisionObject, child);
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = c;
        // The point is used as it comes; only the normal may still need turning into world space.
        point = r.m_hitPointLocal;
        normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }
};

// Gathers the distinct colliders a probe shape touches. Bullet calls back per contact point, so
// one collider can turn up several times.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderState*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.ObjectPasses(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Contact points can exist while the shapes are still slightly apart. A positive distance
        // is such a gap and does not count; exactly 0 is touching and does.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe as either of the two objects, so the other side and its child
        // index are chosen by comparing with the probe.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderState* c = filter.Accept(other, probeFirst ? index1 : index0);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

QueryFilter MakeFilter(PhysicsWorld& physics, unsigned mask, QueryTriggerInteraction q) {
    QueryFilter f;
    f.impl = &physics.impl();
    f.layerMask = mask;
    f.hitTriggers = HitTriggers(physics, q);
    return f;
}

// Shared by the overlap queries. The probe lives on the stack and is not added to the world;
// contactTest generates its contacts for this call alone, so the shape has to outlive just the
// call.
std::vector<Collider*> Overlap(PhysicsWorld& physics, btCollisionShape& shape, const btTransform& where,
                               unsigned mask, QueryTriggerInteraction q) {
    physics.impl().SyncForQuery();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(where);
    Overlaps cb;
    cb.filter = MakeFilter(physics, mask, q);
    cb.probe = &probe;
    physics.impl().scene.world().contactTest(&probe, cb);
    // Bullet's order depends on its broadphase; sorting by registration order makes the result
    // repeatable for the same scene.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (ColliderState* c : cb.found) out.push_back(c->collider);
    return out;
}

}  // namespace

// Returns the nearest hit. `hit` may be null when a yes or no is enough, and it is left untouched
// on a miss.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           unsigned layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    float length = RayLength(maxDistance);
    // A zero direction has no ray to cast. Leaving here also spares the scene sync.
    if (dir == Vector3::zero() || length <= 0) return false;
    impl_->SyncForQuery();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayResult r;
    if (!CastClosest(impl_->scene.world(), from, to, MakeFilter(*this, layerMask, triggers), r)) return false;
    // The fraction runs along the clamped length: with maxDistance 20 and a fraction of 0.25 the
    // distance is 5 and the point lies a quarter of the way from `from` to `to`.
    if (hit) *hit = MakeHit(*r.collider, from.lerp(to, r.fraction), r.normal, r.fraction * length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 unsigned layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    float length = RayLength(maxDistance);
    if (dir == Vector3::zero() || length <= 0) return out;
    impl_->SyncForQuery();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    AllRays cb;
    cb.filter = MakeFilter(*this, layerMask, triggers);
    // Asks Bullet for its GJK convex ray test on convex shapes, the same choice CastClosest makes
    // for the shapes it does not intersect itself.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    impl_->scene.world().rayTest(from, to, cb);
    // Nearest first; hits at an equal fraction keep the order Bullet reported them in.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : cb.hits) out.push_back(MakeHit(*h.collider, from.lerp(to, h.fraction), h.normal, h.fraction * length));
    return out;
}

// Sweeps a sphere from origin along the direction. Both end transforms have no rotation, so the
// sweep is a pure translation.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, unsigned layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir = direction.normalized();
    float length = RayLength(maxDistance);
    if (dir == Vector3::zero() || length <= 0 || radius <= 0) return false;
    impl_->SyncForQuery();
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    ClosestSweep cb;
    cb.filter = MakeFilter(*this, layerMask, triggers);
    impl_->scene.world().convexSweepTest(&sphere, from, to, cb);
    if (!cb.hit) return false;
    // The distance is how far the sphere's centre travelled, not how far the contact point is:
    // over a length of 10, a fraction of 0.3 gives 3.
    if (hit) *hit = MakeHit(*cb.hit, cb.point, cb.normal, cb.m_closestHitFraction * length);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, unsigned layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (radius <= 0) return {};
    btSphereShape sphere(radius);
    return Overlap(*this, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, unsigned layerMask,
                                                QueryTriggerInteraction triggers) {
    // Negative half extents count by their size, but a box that is flat on some axis overlaps
    // nothing.
    btVector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    if (half.x() <= 0 || half.y() <= 0 || half.z() <= 0) return {};
    btBoxShape box(half);
    // A margin must stay smaller than the box it rounds. With a smallest half extent of 0.02 it
    // becomes 0.01; from 0.08 upwards it is 0.04.
    box.setMargin(std::min(0.04f, 0.5f * half[half.minAxis()]));
    return Overlap(*this, box, ToBt(center, orientation), layerMask, triggers);
}

}  // namespace engine
