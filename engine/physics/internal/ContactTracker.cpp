#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"

namespace engine::physics_internal {
namespace {

constexpr size_t kMaxContactsPerPair = 16;

Vector3 PointVelocity(const BodyState* body, const btVector3& point) {
    if (!body || !body->body) return Vector3::zero();
    btVector3 v = body->preLinear + body->preAngular.cross(point - body->preCom);
    return FromBt(v);
}

// Scripts of the collider's object, and of its body's object when that is another one.
void CollectRecipients(Collider* collider, std::vector<Ref<Script>>& out) {
    out.clear();
    auto add = [&](GameObject* object) {
        if (!object || !object->activeInHierarchy()) return;
        for (size_t i = 0; i < object->componentCount(); ++i)
            if (auto* s = dynamic_cast<Script*>(object->componentAt(i))) out.emplace_back(s);
    };
    GameObject* own = collider->gameObject();
    add(own);
    if (Rigidbody* body = collider->attachedRigidbody(); body && body->gameObject() != own) add(body->gameObject());
}

}  // namespace

uint64_t ContactTracker::KeyOf(const ColliderState* a, const ColliderState* b) {
    return (static_cast<uint64_t>(a->order) << 32) | b->order;
}

void ContactTracker::BeginStep() {
    next_.clear();
    nextIndex_.clear();
}

void ContactTracker::Add(ColliderState* a, ColliderState* b, const btVector3& point, const btVector3& normalTowardsA,
                         float distance, float appliedImpulse) {
    if (!a || !b || a == b) return;
    btVector3 normal = normalTowardsA;
    if (b->order < a->order) {
        std::swap(a, b);
        normal = -normal;
    }
    uint64_t key = KeyOf(a, b);
    auto [it, inserted] = nextIndex_.try_emplace(key, next_.size());
    if (inserted) {
        Pair p;
        p.key = key;
        p.a = a;
        p.b = b;
        p.colliderA = a->collider;
        p.colliderB = b->collider;
        p.trigger = a->trigger || b->trigger;
        next_.push_back(std::move(p));
    }
    Pair& pair = next_[it->second];
    if (pair.trigger) return;
    if (!pair.hasVelocity) {
        pair.relativeVelocity = PointVelocity(a->owner, point) - PointVelocity(b->owner, point);
        pair.hasVelocity = true;
    }
    pair.impulse += FromBt(normal * appliedImpulse);
    if (pair.contacts.size() < kMaxContactsPerPair)
        pair.contacts.push_back({FromBt(point), FromBt(normal), distance, a->collider, b->collider});
}

void ContactTracker::EndStep() {
    // Swapped rather than moved, so both sides keep their storage from step to step.
    std::swap(pairs_, next_);
    std::swap(index_, nextIndex_);
    const std::vector<Pair>& previous = next_;
    const auto& previousIndex = nextIndex_;

    for (const Pair& old : previous)
        if (old.alive && !index_.count(old.key)) Dispatch(old, Phase::Exit);
    for (size_t i = 0; i < pairs_.size(); ++i) {
        // A callback may have ended this pair (a collider switched off) since it was found.
        if (!pairs_[i].alive) continue;
        auto was = previousIndex.find(pairs_[i].key);
        bool known = was != previousIndex.end() && previous[was->second].alive;
        Dispatch(pairs_[i], known ? Phase::Stay : Phase::Enter);
    }
}

void ContactTracker::Forget(ColliderState* collider) {
    std::vector<Pair> ended;
    for (Pair& p : pairs_) {
        if (!p.alive || (p.a != collider && p.b != collider)) continue;
        p.alive = false;
        index_.erase(p.key);
        ended.push_back(p);
    }
    for (Pair& p : next_)
        if (p.a == collider || p.b == collider) p.alive = false;
    for (const Pair& p : ended) Dispatch(p, Phase::Exit);
}

void ContactTracker::Dispatch(const Pair& pair, Phase phase) {
    Collider* a = pair.colliderA.get();
    Collider* b = pair.colliderB.get();
    if (!a || !b) return;
    std::vector<Ref<Script>> recipients;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? a : b;
        Collider* other = side == 0 ? b : a;
        if (!pair.colliderA || !pair.colliderB) return;  // an earlier callback destroyed one at once
        if (phase != Phase::Exit) {
            auto it = index_.find(pair.key);
            if (it == index_.end() || !pairs_[it->second].alive) return;
        }
        CollectRecipients(self, recipients);
        if (recipients.empty()) continue;
        if (pair.trigger) {
            for (auto& s : recipients) {
                if (!s || !pair.colliderA || !pair.colliderB) continue;
                if (phase == Phase::Enter) s->OnTriggerEnter(*other);
                else if (phase == Phase::Stay) s->OnTriggerStay(*other);
                else s->OnTriggerExit(*other);
            }
            continue;
        }
        Collision collision;
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.rigidbody = other->attachedRigidbody();
        float sign = side == 0 ? 1.0f : -1.0f;
        collision.relativeVelocity = pair.relativeVelocity * sign;
        collision.impulse = pair.impulse * sign;
        collision.contacts.reserve(pair.contacts.size());
        for (const ContactPoint& c : pair.contacts) {
            ContactPoint p = c;
            p.normal = c.normal * sign;
            p.thisCollider = self;
            p.otherCollider = other;
            collision.contacts.push_back(p);
        }
        for (auto& s : recipients) {
            if (!s || !pair.colliderA || !pair.colliderB) continue;
            if (phase == Phase::Enter) s->OnCollisionEnter(collision);
            else if (phase == Phase::Stay) s->OnCollisionStay(collision);
            else s->OnCollisionExit(collision);
        }
    }
}

}  // namespace engine::physics_internal
