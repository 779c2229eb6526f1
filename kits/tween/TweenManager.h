#pragma once
// The world's running tweens, in creation order (so tweens on one property apply in the order
// they were made). Game-time and real-time tweens advance in the Animate phase, physics-step
// tweens after each physics step. Tweens made during an update first move in the next one.
#include <functional>
#include <memory>
#include <vector>

#include "kits/tween/TweenCore.h"

namespace engine {
class World;
}

namespace kits {

class TweenManager {
public:
    static constexpr int kPhysicsHookOrder = 1000;  // after the physics step itself

    explicit TweenManager(engine::World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager (made on first use); null without a world.
    static TweenManager* Current();

    void Add(const std::shared_ptr<TweenCore>& tween);

    // Every free-standing tween whose id or target matches the key; the counts say how many.
    int Kill(const TweenId& targetOrId, bool complete);
    int Complete(const TweenId& targetOrId);
    int Pause(const TweenId& targetOrId);
    int Play(const TweenId& targetOrId);
    int KillAll(bool complete);
    // Every free-standing tween whose target or owner the predicate claims.
    int KillOwnedBy(const std::function<bool(const engine::Object&)>& claims, bool complete);
    bool IsTweening(const TweenId& targetOrId, bool alsoPaused) const;
    int ActiveCount() const;

    void AnimatePass();
    void PhysicsPass();

private:
    template <class F>
    int ForMatching(const TweenId& key, F&& f);
    template <class Pred>
    int KillWhere(Pred&& pick, bool complete);
    template <class Pred>
    void Pass(Pred&& step);
    void Compact();

    engine::World& world_;
    int animateHook_ = 0;
    int physicsHook_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int depth_ = 0;  // passes and kills running; the list is compacted when it drops to 0
};

}  // namespace kits
