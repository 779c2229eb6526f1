#pragma once
// A handle to a running tween. Copies refer to the same tween; a handle outliving its tween is
// harmless (setters do nothing, queries read as inactive). Setters chain:
//   TweenMove(transform, {0, 2, 0}, 0.5f).SetDelay(1).SetEase(Ease::OutBack).OnComplete(done);
#include <concepts>
#include <functional>
#include <memory>

#include "kits/tween/TweenCore.h"

namespace kits {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    bool IsActive() const { return core_ && core_->active() && core_->TargetAlive(); }
    bool IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

    Tween& SetDelay(float seconds);
    // Runs: -1 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);                 // back overshoot, elastic amplitude
    Tween& SetEase(Ease ease, float amplitude, float period);   // elastic curves
    Tween& SetEase(std::function<float(float)> curve);          // progress 0..1 in, eased out
    // Any curve with Evaluate(time) (an AnimationCurve over 0..1).
    template <class Curve>
        requires requires(Curve c, float t) {
            { c.Evaluate(t) } -> std::convertible_to<float>;
        }
    Tween& SetEase(const Curve& curve) {
        return SetEase(std::function<float(float)>([curve](float t) mutable { return curve.Evaluate(t); }));
    }
    // The end value is an offset from the value found when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetUpdate(TweenUpdate clock);
    Tween& SetUpdate(bool realTime) { return SetUpdate(realTime ? TweenUpdate::RealTime : TweenUpdate::GameTime); }
    Tween& SetId(const TweenId& id);
    // The tween dies, without callbacks, when its target or owner is destroyed.
    Tween& SetTarget(engine::Object* target);
    Tween& SetOwner(engine::Object* owner);
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    void Restart();
    void Complete();
    void Kill(bool complete = false);

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    bool Editable() const { return core_ && core_->active(); }
    std::shared_ptr<TweenCore> core_;
};

}  // namespace kits
