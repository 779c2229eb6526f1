#include "engine/physics/internal/BulletScene.h"

namespace engine::physics_internal {

namespace {
// One bit per class; none is Bullet's default query group, which every mask lets through.
constexpr int kDynamicBody = 1 << 6, kKinematicBody = 1 << 7, kAttachedTrigger = 1 << 8,
              kStaticSolid = 1 << 9, kStaticTrigger = 1 << 10;
constexpr int kEveryClass = kDynamicBody | kKinematicBody | kAttachedTrigger | kStaticSolid | kStaticTrigger;
constexpr int kQueries = btBroadphaseProxy::DefaultFilter;
}  // namespace

BulletScene::FilterBits BulletScene::FilterBitsFor(const CollisionRecord& r) {
    // What PairAllowed's first two rules leave, class by class: solids need a dynamic body or a
    // trigger beside them, and two objects without a body never meet.
    switch (r.role) {
        case ObjectRole::Body:
            if (r.dynamic) return {kDynamicBody, kEveryClass | kQueries};
            return {kKinematicBody, kDynamicBody | kAttachedTrigger | kStaticTrigger | kQueries};
        case ObjectRole::AttachedTrigger:
            return {kAttachedTrigger, kEveryClass | kQueries};
        case ObjectRole::StaticCollider:
            if (r.trigger) return {kStaticTrigger, kDynamicBody | kKinematicBody | kAttachedTrigger | kQueries};
            return {kStaticSolid, kDynamicBody | kAttachedTrigger | kQueries};
    }
    return {kEveryClass, kEveryClass | kQueries};
}

struct BulletScene::PairFilter : btOverlapFilterCallback {
    const BulletScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* r0 = o0 ? static_cast<const CollisionRecord*>(o0->getUserPointer()) : nullptr;
        auto* r1 = o1 ? static_cast<const CollisionRecord*>(o1->getUserPointer()) : nullptr;
        if (!r0 || !r1) return true;
        return scene->PairAllowed(*r0, *r1);
    }
};

BulletScene::BulletScene() {
    collides_.fill(~0u);
    Reset();
}

BulletScene::~BulletScene() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

void BulletScene::Reset() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    solver_->setRandSeed(0);
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    if (!filter_) filter_ = std::make_unique<PairFilter>();
    filter_->scene = this;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders sleep; whoever moves one updates its box.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(gravity_);
}

void BulletScene::Step(float dt) {
    if (dt <= 0) return;
    // One step of exactly dt: no sub-steps, no interpolation.
    world_->stepSimulation(dt, 0, dt);
}

void BulletScene::SetGravity(const btVector3& g) {
    gravity_ = g;
    world_->setGravity(g);
}

bool BulletScene::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (collides_[a] >> b) & 1u;
}

void BulletScene::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        collides_[a] |= 1u << b;
        collides_[b] |= 1u << a;
    } else {
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
    }
}

bool BulletScene::PairAllowed(const CollisionRecord& a, const CollisionRecord& b) const {
    if (a.body && a.body == b.body) return false;  // parts of one body never meet
    if (!a.body && !b.body) return false;          // two static colliders have nothing to report
    bool aIsBody = a.role == ObjectRole::Body, bIsBody = b.role == ObjectRole::Body;
    // Solid against solid needs a body the step moves. Asked first: the broadphase offers every
    // kinematic car against the ground each step.
    if (!a.trigger && !b.trigger && !(aIsBody && a.dynamic) && !(bIsBody && b.dynamic)) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    if ((aIsBody && (!a.solid || !a.detect)) || (bIsBody && (!b.solid || !b.detect))) return false;
    return !(a.body && !a.body->record.detect) && !(b.body && !b.body->record.detect);
}

void BulletScene::RefreshPairs(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&object);
}

void BulletScene::RefreshAllPairs() {
    auto& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) RefreshPairs(*objects[i]);
}

}  // namespace engine::physics_internal
