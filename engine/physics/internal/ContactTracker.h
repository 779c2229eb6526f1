#pragma once
// Turns the narrow phase's touching pairs into Enter / Stay / Exit callbacks. Each step's pairs are
// collected from Bullet's manifolds and compared with the previous step's, per pair of colliders.
// Pair lists, their index and the Collision handed to scripts keep their storage between steps,
// and who listens to a collider is remembered until the hierarchy changes, so a steady scene
// neither allocates nor searches components per step.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/internal/PairIndex.h"
#include "engine/physics/internal/States.h"

namespace engine {
class Script;
class World;
}  // namespace engine

namespace engine::physics_internal {

class ContactTracker {
public:
    void BeginStep();
    // One manifold point between two colliders; `normalTowardsA` points from b's surface to a's.
    void Add(ColliderState* a, ColliderState* b, const btVector3& point, const btVector3& normalTowardsA,
             float distance, float appliedImpulse);
    // Diffs against the last step and calls the scripts of `world`.
    void EndStep(const World& world);
    // The collider leaves the simulation: its pairs end now, with Exit callbacks.
    void Forget(ColliderState* collider, const World& world);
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
    // The scripts told about a collider's contacts and the body it belongs to.
    struct Listeners {
        std::vector<Ref<Script>> scripts;
        Rigidbody* body = nullptr;
    };
    enum class Phase { Enter, Stay, Exit };

    static uint64_t KeyOf(const ColliderState* a, const ColliderState* b);
    Pair& StartPair(uint64_t key, ColliderState* a, ColliderState* b);
    void Dispatch(const Pair& pair, Phase phase, const World& world);
    std::shared_ptr<const Listeners> ListenersOf(Collider* collider, const World& world);
    Collision& ScratchCollision(size_t depth);

    // The first *Count_ entries are this step's (next_) and the last step's (pairs_) pairs; the
    // rest are spare, kept for their storage.
    std::vector<Pair> pairs_, next_;
    size_t pairCount_ = 0, nextCount_ = 0;
    PairIndex index_, nextIndex_;
    // Valid while the world's hierarchy version is listenersVersion_. Shared, so a callback that
    // changes the hierarchy cannot pull a list from under the loop calling it.
    std::unordered_map<const Collider*, std::shared_ptr<const Listeners>> listeners_;
    unsigned listenersVersion_ = 0;
    // One Collision per nesting level: a callback may end pairs, which dispatches again.
    std::vector<std::unique_ptr<Collision>> collisions_;
    size_t depth_ = 0;
};

}  // namespace engine::physics_internal
