#pragma once
// The running state of one tween and the rules that move it through time: delay, start (the
// start value is taken then), runs and loops, callbacks, completion. Value tweens, delayed calls
// and sequences all build on it; game code holds a Tween handle instead.
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenId.h"
#include "kits/tween/TweenOptions.h"

namespace kits {

class TweenCore {
public:
    using Callback = std::function<void()>;

    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings ----
    float delay = 0.0f;
    float duration = 0.0f;  // one run
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease;
    EaseParams easeParams;
    std::function<float(float)> customEase;  // wins over `ease` when set
    TweenUpdate update = TweenUpdate::GameTime;
    bool relative = false;
    bool autoKill = true;
    TweenId id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    void SetTarget(engine::Object* target);
    void SetOwner(engine::Object* owner);
    const void* targetAddress() const { return targetAddress_; }
    // The live target and owner; null when unset or gone.
    engine::Object* target() const { return target_.get(); }
    engine::Object* owner() const { return owner_.get(); }
    bool Matches(const TweenId& key) const;

    // ---- state ----
    bool active() const { return active_; }
    bool playing() const { return playing_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool nested() const { return nested_; }
    int completedLoops() const { return completedLoops_; }
    double position() const { return position_; }   // time into the runs, delay excluded
    virtual float RunDuration() const { return duration; }
    double FullDuration() const;                      // all runs; infinity when endless
    bool TargetAlive() const;

    // ---- control ----
    // Advances a free-standing tween by dt seconds of its clock.
    void Advance(float dt);
    // Positions a tween nested in a sequence, `localTime` counted from its delay's start.
    void GotoNested(double localTime);
    // Back to the start of its first run (nested tweens when their sequence loops).
    void Rewind();
    void Complete();                 // to the end of the last run, with the completion callbacks
    void Kill(bool notify = true);   // stops for good; notify runs OnKill
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    void Restart();
    void MarkNested() { nested_ = true; }

protected:
    // Called once, when the tween starts after its delay: capture start values here.
    virtual void Startup() {}
    // Puts the property at `time` seconds into run `loop` (0-based).
    virtual void Apply(int loop, float time) = 0;
    // A later run begins (sequences rewind their tweens for restart loops).
    virtual void OnNewRun(int /*loop*/) {}
    // The tween was killed (sequences kill what they hold).
    virtual void OnKilled() {}
    // Eased progress 0..1 of a run at `time`, yoyo runs going backwards.
    float Progress(int loop, float time) const;
    float LinearProgress(int loop, float time) const;
    void Fire(const Callback& callback, const char* what);

private:
    void Begin();
    void Goto(double target);

    engine::Ref<engine::Object> target_;
    engine::Ref<engine::Object> owner_;
    const void* targetAddress_ = nullptr;
    bool hasTarget_ = false;
    bool hasOwner_ = false;

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool nested_ = false;
    float delayElapsed_ = 0.0f;
    double position_ = 0.0;
    int loop_ = 0;
    int completedLoops_ = 0;
};

}  // namespace kits
