#pragma once
// The shared settings and life of the small looping tweens that screens put on their objects
// (a pulsing scale, a bobbing position, a typewriter text): each starts when its object starts,
// runs independent of the time scale, and is killed, never completed, by EndTween or when the
// component goes.
#include "engine/core/Script.h"
#include "kits/tween/Ease.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenOptions.h"

class UiLoopTween : public engine::Script {
public:
    float delay = 0.0f;
    float duration = 1.0f;
    kits::Ease easeType = kits::Ease::Linear;
    int loopCount = -1;  // -1: endless
    kits::LoopType loopType = kits::LoopType::Restart;

    // Kills what runs on the target, puts the start value in place and tweens to the end value.
    void StartTween();
    void EndTween();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<UiLoopTween>& t);

protected:
    // What each kind tweens; the base has nothing to animate.
    virtual void KillTarget() {}
    virtual void SetStartValue() {}
    virtual kits::Tween TweenToEnd() { return {}; }
};
