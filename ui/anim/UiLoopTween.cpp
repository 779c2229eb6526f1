/*
 * StartTween runs kill, reset and tween in that order through three virtual hooks, so a derived
 * class supplies only the animation itself while the loop, ease and delay settings are applied
 * here.
 */
#include "ui/anim/UiLoopTween.h"

#include "engine/reflect/TypeBuilder.h"

void UiLoopTween::StartTween() {
    // Killing first keeps an earlier loop from overwriting the start value set next.
    KillTarget();
    SetStartValue();
    TweenToEnd().SetLoops(loopCount, loopType).SetUpdate(true).SetEase(easeType).SetDelay(delay);
}

void UiLoopTween::EndTween() {
    KillTarget();
}

void UiLoopTween::Start() {
    StartTween();
}

void UiLoopTween::OnDestroy() {
    EndTween();
}

void UiLoopTween::Describe(engine::TypeBuilder<UiLoopTween>& t) {
    t.Base<engine::Script>();
    t.Field("delay", &UiLoopTween::delay);
    t.Field("duration", &UiLoopTween::duration);
    t.Field("easeType", &UiLoopTween::easeType);
    t.Field("loopCount", &UiLoopTween::loopCount);
    t.Field("loopType", &UiLoopTween::loopType);
    t.Method("StartTween", &UiLoopTween::StartTween);
    t.Method("EndTween", &UiLoopTween::EndTween);
}
