/*
 * Groups contact points into collider pairs, compares them with the previous step's pairs and
 * tells the scripts on both sides. A step runs BeginStep, then Add for each point, then EndStep,
 * which swaps the two pair lists before it dispatches. Forget ends a collider's pairs outside that
 * order, even from inside a callback. For that reason pairs are flagged dead rather than erased,
 * and Dispatch looks again at the shared list and index before it goes on.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"

namespace engine::physics_internal {
namespace {

// Caps the stored points, not the impulse: 20 points leave 16 contacts but an impulse summed over
// all 20.
constexpr size_t kMaxContactsPerPair = 16;

// Linear velocity plus spin times lever arm, from the body's stored pre values rather than its
// live velocity. A collider without a body counts as standing still.
Vector3 PointVelocity(const BodyState* body, const btVector3& point) {
    if (!body || !body->body) return Vector3::zero();
    btVector3 v = body->preLinear + body->preAngular.cross(point - body->preCom);
    return FromBt(v);
}

}  // namespace

// The caller must pass the lower order first, or one pair would get two keys. Orders 2 and 5 give
// (2 << 32) | 5 = 8589934597.
uint64_t ContactTracker::KeyOf(const ColliderState* a, const ColliderState* b) {
    return (static_cast<uint64_t>(a->order) << 32) | b->order;
}

// Only the count goes back to zero; the slots stay, so their contact vectors keep their capacity.
void ContactTracker::BeginStep() {
    nextCount_ = 0;
    nextIndex_.clear();
}

// Slots are reused, so each field of the old pair has to be set again here. The returned reference
// holds only until next_ grows.
ContactTracker::Pair& ContactTracker::StartPair(uint64_t key, ColliderState* a, ColliderState* b) {
    if (nextCount_ == next_.size()) next_.emplace_back();
    Pair& p = next_[nextCount_++];
    p.key = key;
    p.a = a;
    p.b = b;
    // A spare slot often held this very pair last time; its handles are still good then.
    if (p.colliderA.get() != a->collider) p.colliderA = a->collider;
    if (p.colliderB.get() != b->collider) p.colliderB = b->collider;
    p.trigger = a->trigger || b->trigger;
    p.alive = true;
    p.contacts.clear();
    p.impulse = Vector3::zero();
    p.relativeVelocity = Vector3::zero();
    p.hasVelocity = false;
    return p;
}

void ContactTracker::Add(ColliderState* a, ColliderState* b, const btVector3& point, const btVector3& normalTowardsA,
                         float distance, float appliedImpulse) {
    if (!a || !b || a == b) return;
    btVector3 normal = normalTowardsA;
    // Sorting by order gives a pair the same key whichever way round it is reported. The normal
    // flips with the swap, so it still points towards the new a.
    if (b->order < a->order) {
        std::swap(a, b);
        normal = -normal;
    }
    uint64_t key = KeyOf(a, b);
    bool inserted = false;
    // The index stores the slot StartPair is about to take, so nextCount_ must be read before that
    // call raises it.
    uint32_t at = nextIndex_.insert(key, static_cast<uint32_t>(nextCount_), inserted);
    Pair& pair = inserted ? StartPair(key, a, b) : next_[at];
    // Triggers need only the fact of touching, so no velocity, impulse or points are gathered.
    if (pair.trigger) return;
    // The pair's first point decides the relative velocity; later points do not change it.
    if (!pair.hasVelocity) {
        pair.relativeVelocity = PointVelocity(a->owner, point) - PointVelocity(b->owner, point);
        pair.hasVelocity = true;
    }
    pair.impulse += FromBt(normal * appliedImpulse);
    if (pair.contacts.size() < kMaxContactsPerPair)
        pair.contacts.push_back({FromBt(point), FromBt(normal), distance, a->collider, b->collider});
}

void ContactTracker::EndStep(const World& world) {
    // Swapped rather than moved, so both sides keep their storage from step to step.
    std::swap(pairs_, next_);
    // Lists, counts and indexes must swap together, since an index holds positions in its own
    // list.
    std::swap(pairCount_, nextCount_);
    std::swap(index_, nextIndex_);
    // next_ and nextIndex_ now hold the previous step's pairs.
    for (size_t i = 0; i < nextCount_; ++i)
        if (next_[i].alive && !index_.contains(next_[i].key)) Dispatch(next_[i], Phase::Exit, world);
    for (size_t i = 0; i < pairCount_; ++i) {
        // A callback may have ended this pair (a collider switched off) since it was found.
        if (!pairs_[i].alive) continue;
        uint32_t was = nextIndex_.find(pairs_[i].key);
        // A previous pair that was ended early does not count as known, so touching again starts
        // with Enter.
        bool known = was != PairIndex::kMissing && next_[was].alive;
        Dispatch(pairs_[i], known ? Phase::Stay : Phase::Enter, world);
    }
}

// All marking is finished before the first callback, as a callback may come back into this
// tracker. Dispatch works from copies, so it does not depend on the slots.
void ContactTracker::Forget(ColliderState* collider, const World& world) {
    std::vector<Pair> ended;
    for (size_t i = 0; i < pairCount_; ++i) {
        Pair& p = pairs_[i];
        if (!p.alive || (p.a != collider && p.b != collider)) continue;
        p.alive = false;
        index_.erase(p.key);
        ended.push_back(p);
    }
    // Flags the other list too, so EndStep passes over these pairs there and does not take them
    // for known ones.
    for (size_t i = 0; i < nextCount_; ++i)
        if (next_[i].a == collider || next_[i].b == collider) next_[i].alive = false;
    for (const Pair& p : ended) Dispatch(p, Phase::Exit, world);
}

std::shared_ptr<const ContactTracker::Listeners> ContactTracker::ListenersOf(Collider* collider,
                                                                             const World& world) {
    // Any hierarchy change drops the whole cache, not just the entry asked for.
    if (world.hierarchyVersion() != listenersVersion_) {
        listeners_.clear();
        listenersVersion_ = world.hierarchyVersion();
    }
    auto& known = listeners_[collider];
    if (known) return known;
    // Scripts of the collider's object, and of its body's object when that is another one.
    auto found = std::make_shared<Listeners>();
    auto add = [&](GameObject* object) {
        // Scripts on an inactive object are not told.
        if (!object || !object->activeInHierarchy()) return;
        for (size_t i = 0; i < object->componentCount(); ++i)
            if (auto* s = ComponentCast<Script>(object->componentAt(i))) found->scripts.emplace_back(s);
    };
    GameObject* own = collider->gameObject();
    add(own);
    found->body = collider->attachedRigidbody();
    // Without the second test, a collider on its body's own object would have its scripts called
    // twice.
    if (found->body && found->body->gameObject() != own) add(found->body->gameObject());
    known = found;
    return found;
}

// Each Collision is held by pointer, so growing the vector in a nested call leaves references to
// outer ones valid.
Collision& ContactTracker::ScratchCollision(size_t depth) {
    while (collisions_.size() <= depth) collisions_.push_back(std::make_unique<Collision>());
    return *collisions_[depth];
}

void ContactTracker::Dispatch(const Pair& pair, Phase phase, const World& world) {
    Collider* a = pair.colliderA.get();
    Collider* b = pair.colliderB.get();
    if (!a || !b) return;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? a : b;
        Collider* other = side == 0 ? b : a;
        if (!pair.colliderA || !pair.colliderB) return;  // an earlier callback destroyed one at once
        // The first side's callbacks may have ended the pair, so Enter and Stay look it up again
        // for each side. Exit skips this because its pair is already gone from index_.
        if (phase != Phase::Exit) {
            uint32_t at = index_.find(pair.key);
            if (at == PairIndex::kMissing || !pairs_[at].alive) return;
        }
        // Holding the shared pointer keeps this list alive if a callback causes the cache to be
        // cleared.
        std::shared_ptr<const Listeners> listeners = ListenersOf(self, world);
        if (listeners->scripts.empty()) continue;
        if (pair.trigger) {
            for (auto& s : listeners->scripts) {
                // Checked again for each script, since the one before may have destroyed this
                // script or either collider.
                if (!s || !pair.colliderA || !pair.colliderB) continue;
                if (phase == Phase::Enter) s->OnTriggerEnter(*other);
                else if (phase == Phase::Stay) s->OnTriggerStay(*other);
                else s->OnTriggerExit(*other);
            }
            continue;
        }
        Collision& collision = ScratchCollision(depth_);
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.rigidbody = ListenersOf(other, world)->body;
        // Pair data is stored as seen from a, so b gets it negated: an impulse of (0, 3, 0) on a
        // reaches b's scripts as (0, -3, 0).
        float sign = side == 0 ? 1.0f : -1.0f;
        collision.relativeVelocity = pair.relativeVelocity * sign;
        collision.impulse = pair.impulse * sign;
        collision.contacts.clear();
        for (const ContactPoint& c : pair.contacts) {
            ContactPoint p = c;
            p.normal = c.normal * sign;
            p.thisCollider = self;
            p.otherCollider = other;
            collision.contacts.push_back(p);
        }
        // Raised during the callbacks so that a nested Dispatch fills another Collision and leaves
        // this one intact for the remaining scripts.
        ++depth_;
        for (auto& s : listeners->scripts) {
            if (!s || !pair.colliderA || !pair.colliderB) continue;
            if (phase == Phase::Enter) s->OnCollisionEnter(collision);
            else if (phase == Phase::Stay) s->OnCollisionStay(collision);
            else s->OnCollisionExit(collision);
        }
        --depth_;
    }
}

}  // namespace engine::physics_internal
