#pragma once
// The Bullet world itself: configuration, broadphase with our pair filter, solver and the
// dynamics world, made again from scratch on Reset so a new scene starts from a clean state.
#include <array>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/States.h"

namespace engine::physics_internal {

class BulletScene {
public:
    BulletScene();
    ~BulletScene();

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    // Drops every object and starts a fresh world; only call it while the world is empty.
    void Reset();
    void Step(float dt);

    void SetGravity(const btVector3& g);
    const btVector3& gravity() const { return gravity_; }
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Makes the broadphase pair the object afresh after its filter inputs changed.
    void RefreshPairs(btCollisionObject& object);
    void RefreshAllPairs();

    // Whether the pair filter lets two records meet at all.
    bool PairAllowed(const CollisionRecord& a, const CollisionRecord& b) const;

    // The broadphase group and mask an object is added with. They sort objects into classes the
    // filter can turn away from the proxies alone (two still solids, two static colliders), so
    // the many overlaps of parked or kinematic cars cost no look-up of their records; every pair
    // they let through still goes through PairAllowed. Queries pass with the default group.
    struct FilterBits {
        int group, mask;
    };
    static FilterBits FilterBitsFor(const CollisionRecord& r);

private:
    struct PairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;
    btVector3 gravity_{0, -9.81f, 0};
    std::array<unsigned, 32> collides_;
};

}  // namespace engine::physics_internal
