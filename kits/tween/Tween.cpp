#include "kits/tween/Tween.h"

#include <cmath>

namespace kits {

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->RunDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    double p = core_->position();
    float run = core_->RunDuration();
    if (includeLoops || run <= 0.0f) return static_cast<float>(p);
    if (core_->complete()) return run;
    return static_cast<float>(std::fmod(p, static_cast<double>(run)));
}

Tween& Tween::SetDelay(float seconds) {
    if (Editable()) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Editable()) {
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (Editable()) {
        core_->ease = ease;
        core_->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    if (Editable()) {
        core_->easeParams.overshoot = overshoot;
        core_->easeParams.amplitude = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease);
    if (Editable()) {
        core_->easeParams.amplitude = amplitude;
        core_->easeParams.period = period;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (Editable()) core_->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Editable()) core_->relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate clock) {
    if (Editable()) core_->update = clock;
    return *this;
}

Tween& Tween::SetId(const TweenId& id) {
    if (Editable()) core_->id = id;
    return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
    if (Editable()) core_->SetTarget(target);
    return *this;
}

Tween& Tween::SetOwner(engine::Object* owner) {
    if (Editable()) core_->SetOwner(owner);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (Editable()) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (Editable()) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (Editable()) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (Editable()) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Editable()) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (Editable()) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (core_) core_->Pause();
}
void Tween::Play() {
    if (core_) core_->Play();
}
void Tween::Restart() {
    if (core_ && !core_->nested()) core_->Restart();
}
void Tween::Complete() {
    if (core_ && !core_->nested() && core_->TargetAlive()) core_->Complete();
}
void Tween::Kill(bool complete) {
    if (!core_ || core_->nested()) return;
    if (!core_->TargetAlive()) return core_->Kill(false);
    if (complete) core_->Complete();
    core_->Kill(true);
}

}  // namespace kits
