/*
 * Drives the world's tweens from two world hooks and carries out bulk requests by key or
 * predicate. Each pass or bulk call walks the shared list by index with the depth counter raised,
 * because a tween's callbacks may add tweens or begin another walk. Entries are erased only when
 * the outermost walk ends, so positions hold throughout. Tweens nested in a sequence are skipped
 * and leave the list at the next compaction.
 */
#include "kits/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace kits {

TweenManager::TweenManager(engine::World& world) : world_(world) {
    animateHook_ = world_.AddHook(engine::FramePhase::Animate, [this] { AnimatePass(); });
    physicsHook_ = world_.AddHook(engine::FramePhase::FixedStep, [this] { PhysicsPass(); }, kPhysicsHookOrder);
}

TweenManager::~TweenManager() {
    // Both hooks capture this, so they must be gone before the manager is.
    world_.RemoveHook(animateHook_);
    world_.RemoveHook(physicsHook_);
}

TweenManager* TweenManager::Current() {
    engine::World* w = engine::World::TryCurrent();
    return w ? &w->GetSystem<TweenManager>() : nullptr;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    // Dropping null here lets the walks dereference entries unchecked.
    if (tween) tweens_.push_back(tween);
}

template <class Pred>
void TweenManager::Pass(Pred&& step) {
    ++depth_;
    const size_t count = tweens_.size();  // tweens made during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween can reallocate the vector, and the
        // tween must outlive its own step.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->active() && !t->nested()) step(*t);
    }
    --depth_;
    Compact();
}

void TweenManager::AnimatePass() {
    Pass([](TweenCore& t) {
        if (t.update == TweenUpdate::GameTime) t.Advance(engine::Time::deltaTime);
        else if (t.update == TweenUpdate::RealTime) t.Advance(engine::Time::unscaledDeltaTime);
    });
}

void TweenManager::PhysicsPass() {
    Pass([](TweenCore& t) {
        if (t.update == TweenUpdate::PhysicsStep) t.Advance(engine::Time::fixedDeltaTime);
    });
}

void TweenManager::Compact() {
    // A callback in AnimatePass that calls Kill takes the depth from 1 to 2 and back to 1, so
    // nothing is erased under the outer loop; the pass itself then reaches 0 and erases.
    if (depth_ > 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return !t->active() || t->nested(); });
}

template <class F>
int TweenManager::ForMatching(const TweenId& key, F&& f) {
    ++depth_;
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active() || t->nested() || !t->Matches(key)) continue;
        if (!t->TargetAlive()) {  // its target is gone: it dies quietly whatever was asked
            // Not counted, so a result of 0 can also mean that the matching tweens had lost their
            // targets.
            t->Kill(false);
            continue;
        }
        f(*t);
        ++n;
    }
    --depth_;
    Compact();
    return n;
}

int TweenManager::Kill(const TweenId& key, bool complete) {
    return ForMatching(key, [complete](TweenCore& t) {
        // Completion goes first, since a killed tween is stopped for good and could no longer
        // reach its end.
        if (complete) t.Complete();
        t.Kill(true);
    });
}

int TweenManager::Complete(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Complete(); });
}

int TweenManager::Pause(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Pause(); });
}

int TweenManager::Play(const TweenId& key) {
    return ForMatching(key, [](TweenCore& t) { t.Play(); });
}

template <class Pred>
int TweenManager::KillWhere(Pred&& pick, bool complete) {
    ++depth_;
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active() || t->nested()) continue;
        // Tested before the predicate, so a tween whose target is gone dies here even if pick
        // would have refused it.
        if (!t->TargetAlive()) {
            t->Kill(false);
            continue;
        }
        if (!pick(*t)) continue;
        if (complete) t->Complete();
        t->Kill(true);
        ++n;
    }
    --depth_;
    Compact();
    return n;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::KillOwnedBy(const std::function<bool(const engine::Object&)>& claims, bool complete) {
    return KillWhere(
        [&claims](const TweenCore& t) {
            // Gone or unset objects read as null, so claims is handed live ones only.
            return (t.target() && claims(*t.target())) || (t.owner() && claims(*t.owner()));
        },
        complete);
}

bool TweenManager::IsTweening(const TweenId& key, bool alsoPaused) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
        // This may run inside a walk, before compaction, so dead and nested entries are filtered
        // here too. ActiveCount, by contrast, includes tweens that are complete but still active.
        return t->active() && !t->nested() && !t->complete() && t->TargetAlive() && t->Matches(key) &&
               (alsoPaused || t->playing());
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t->active() && !t->nested() && t->TargetAlive();
    }));
}

}  // namespace kits
