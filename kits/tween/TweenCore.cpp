#include "kits/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace kits {
namespace {

// An endless tween handed a huge step only replays its last runs.
constexpr int kMaxRunsPerStep = 1000;

}  // namespace

TweenCore::TweenCore() : ease(TweenDefaults::ease), autoKill(TweenDefaults::autoKill) {}

void TweenCore::SetTarget(engine::Object* target) {
    target_ = target;
    targetAddress_ = target;
    hasTarget_ = target != nullptr;
}

void TweenCore::SetOwner(engine::Object* owner) {
    owner_ = owner;
    hasOwner_ = owner != nullptr;
}

bool TweenCore::Matches(const TweenId& key) const {
    if (key.empty()) return false;
    if (id == key) return true;
    return key.address() && key.address() == targetAddress_;
}

bool TweenCore::TargetAlive() const { return (!hasTarget_ || target_) && (!hasOwner_ || owner_); }

double TweenCore::FullDuration() const {
    double run = RunDuration();
    if (run <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return run * std::max(1, loops);
}

void TweenCore::Fire(const Callback& callback, const char* what) {
    if (!callback) return;
    Callback call = callback;  // the callback may replace itself
    try {
        call();
    } catch (const std::exception& e) {
        engine::LogError(std::string("Tween ") + what + " callback failed: " + e.what());
    } catch (...) {
        engine::LogError(std::string("Tween ") + what + " callback failed");
    }
}

float TweenCore::LinearProgress(int loop, float time) const {
    float run = RunDuration();
    float t = run > 0.0f ? engine::Mathf::Clamp01(time / run) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return t;
}

float TweenCore::Progress(int loop, float time) const {
    float t = LinearProgress(loop, time);
    return customEase ? customEase(t) : Easing::Evaluate(ease, t, easeParams);
}

void TweenCore::Begin() {
    started_ = true;
    Startup();
    if (active_) Fire(onStart, "OnStart");
}

void TweenCore::Advance(float dt) {
    if (!active_ || !playing_ || complete_ || nested_) return;
    if (!TargetAlive()) return Kill(false);
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        dt = delayElapsed_ - delay;  // the time past the delay counts
        delayElapsed_ = delay;
    }
    if (!started_) {
        Begin();
        if (!active_) return;
    }
    Goto(position_ + dt);
    if (active_ && complete_ && autoKill) Kill(true);
}

void TweenCore::GotoNested(double localTime) {
    if (!active_) return;
    if (!TargetAlive()) return Kill(false);
    if (localTime < delay) {
        if (started_) Goto(0.0);  // a sequence running backwards past this tween's start
        return;
    }
    if (!started_) {
        delayElapsed_ = delay;
        Begin();
        if (!active_) return;
    }
    Goto(localTime - delay);
}

void TweenCore::Goto(double target) {
    const double full = FullDuration();
    const float run = RunDuration();
    const int lastLoop = loops < 0 ? 0 : std::max(1, loops) - 1;
    target = std::clamp(target, 0.0, full);

    // Which run, and how far into it. A time on a run's end belongs to that run, so a frame
    // that lands there shows the run's end value.
    int loopNow = 0;
    float timeNow = 0.0f;
    if (run <= 0.0f) {
        loopNow = lastLoop;
    } else if (target >= full) {
        loopNow = lastLoop;
        timeNow = run;
    } else if (target > 0.0) {
        loopNow = std::max(0, static_cast<int>(std::ceil(target / run)) - 1);
        timeNow = static_cast<float>(target - static_cast<double>(loopNow) * run);
    }

    if (loopNow < loop_) {  // moving back (a rewinding sequence)
        loop_ = loopNow;
        completedLoops_ = std::min(completedLoops_, loopNow);
        complete_ = false;
    }
    if (loopNow - loop_ > kMaxRunsPerStep) {
        loop_ = loopNow - 1;
        completedLoops_ = loop_;
    }
    while (loop_ < loopNow) {
        if (completedLoops_ <= loop_) {  // finish the run before starting the next
            Apply(loop_, run);
            completedLoops_ = loop_ + 1;
            Fire(onStepComplete, "OnStepComplete");
            if (!active_) return;
        }
        ++loop_;
        OnNewRun(loop_);
    }
    Apply(loopNow, timeNow);
    position_ = target;
    Fire(onUpdate, "OnUpdate");
    if (!active_) return;

    bool runEnded = run <= 0.0f || timeNow >= run;
    if (runEnded && completedLoops_ <= loopNow) {
        completedLoops_ = loopNow + 1;
        Fire(onStepComplete, "OnStepComplete");
        if (!active_) return;
    }
    if (target >= full && (loops >= 0 || run <= 0.0f) && !complete_) {
        complete_ = true;
        Fire(onComplete, "OnComplete");
    }
}

void TweenCore::Rewind() {
    if (!started_) return;
    loop_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    position_ = 0.0;
    OnNewRun(0);
    Apply(0, 0.0f);
}

void TweenCore::Complete() {
    if (!active_) return;
    if (loops < 0 && RunDuration() > 0.0f) return;  // an endless tween has no end to jump to
    if (!started_) {
        delayElapsed_ = delay;
        Begin();
        if (!active_) return;
    }
    Goto(FullDuration());
    if (active_ && complete_ && autoKill && !nested_) Kill(true);
}

void TweenCore::Kill(bool notify) {
    if (!active_) return;
    active_ = false;
    OnKilled();
    if (notify) Fire(onKill, "OnKill");
}

void TweenCore::Restart() {
    if (!active_) return;
    delayElapsed_ = 0.0f;
    Rewind();
    complete_ = false;
    playing_ = true;
}

}  // namespace kits
