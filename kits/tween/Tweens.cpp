/*
 * Builds the ready-made tweens and passes them to the current world's manager, while the control
 * calls forward to that manager and give 0 or false without a world. Start is the shared path for
 * creation. A tween moves only in a manager pass, so settings chained on the returned handle are
 * in place before its first step.
 */
#include "kits/tween/Tweens.h"

#include "engine/log/Log.h"
#include "kits/tween/TweenManager.h"

namespace kits {

Tween Tweens::Start(std::shared_ptr<TweenCore> core) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        engine::LogError("Tweens: no world is running; the tween is dropped");
        // OnKill is not run, and the caller still gets a handle, to a dead tween. The core itself
        // must not be null.
        core->Kill(false);
        return Tween(core);
    }
    manager->Add(core);
    return Tween(core);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<FunctionTweenCore>();
    // Negative and NaN durations both fail the comparison and become 0.
    core->duration = duration > 0.0f ? duration : 0.0f;
    core->apply = [from, to, onValue = std::move(onValue)](TweenCore& t, const FunctionTweenCore::Step& s) {
        float change = to - from;
        float value = from + change * s.eased;
        // Later runs are shifted by whole changes: from 0 to 2, with s.loop at 1 and s.eased at
        // 0.5, the value is 0 + 1 + 2 = 3.
        if (t.loopType == LoopType::Incremental) value += change * static_cast<float>(s.loop);
        if (onValue) onValue(value);
    };
    return Start(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    auto core = std::make_shared<FunctionTweenCore>();
    // The wait is the run itself, not the core's delay, and no apply is set, so reaching the end
    // does nothing but fire onComplete.
    core->duration = delay > 0.0f ? delay : 0.0f;
    core->ease = Ease::Linear;
    core->update = realTime ? TweenUpdate::RealTime : TweenUpdate::GameTime;
    core->onComplete = std::move(callback);
    return Start(core);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // The plain handle is discarded because the Sequence wraps the same core; without a world that
    // core is already dead.
    Start(core);
    return Sequence(core);
}

int Tweens::Kill(const TweenId& key, bool complete) {
    auto* m = TweenManager::Current();
    return m ? m->Kill(key, complete) : 0;
}
int Tweens::Complete(const TweenId& key) {
    auto* m = TweenManager::Current();
    return m ? m->Complete(key) : 0;
}
int Tweens::Pause(const TweenId& key) {
    auto* m = TweenManager::Current();
    return m ? m->Pause(key) : 0;
}
int Tweens::Play(const TweenId& key) {
    auto* m = TweenManager::Current();
    return m ? m->Play(key) : 0;
}
int Tweens::KillAll(bool complete) {
    auto* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::KillOwnedBy(const std::function<bool(const engine::Object&)>& claims, bool complete) {
    auto* m = TweenManager::Current();
    return m ? m->KillOwnedBy(claims, complete) : 0;
}
bool Tweens::IsTweening(const TweenId& key, bool alsoPaused) {
    auto* m = TweenManager::Current();
    return m && m->IsTweening(key, alsoPaused);
}
int Tweens::ActiveCount() {
    auto* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

}  // namespace kits
