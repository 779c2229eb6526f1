#pragma once
// Turns the narrow phase's touching pairs into Enter / Stay / Exit callbacks. Each step's pairs are
// collected from Bullet's manifolds and compared with the previous step's, per pair of colliders.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/States.h"

namespace engine::physics_internal {

class ContactTracker {
public:
    void BeginStep();
    // One manifold point between two colliders; `normalTowardsA` points from b's surface to a's.
    void Add(ColliderState* a, ColliderState* b, const btVector3& point, const btVector3& normalTowardsA,
             float distance, float appliedImpulse);
    // Diffs against the last step and calls the scripts.
    void EndStep();
    // The collider leaves the simulation: its pairs end now, with Exit callbacks.
    void Forget(ColliderState* collider);
    size_t pairCount() const { return index_.size(); }

private:
    struct Pair {
        uint64_t key = 0;
        ColliderState* a = nullptr;
        ColliderState* b = nullptr;
        Ref<Collider> colliderA, colliderB;
        bool trigger = false;
        bool alive = true;
        std::vector<ContactPoint> contacts;  // as seen from a
        Vector3 impulse;                     // on a
        Vector3 relativeVelocity;            // of a against b
        bool hasVelocity = false;
    };
    enum class Phase { Enter, Stay, Exit };

    static uint64_t KeyOf(const ColliderState* a, const ColliderState* b);
    void Dispatch(const Pair& pair, Phase phase);

    std::vector<Pair> pairs_, next_;
    std::unordered_map<uint64_t, size_t> index_, nextIndex_;
};

}  // namespace engine::physics_internal
