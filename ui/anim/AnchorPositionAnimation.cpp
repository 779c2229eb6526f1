/*
 * Moves a rectangle's anchored position from startValue to endValue by filling in three hooks of
 * UiLoopTween. Each hook checks item first, so with no item nothing moves and TweenToEnd hands
 * back an empty tween.
 */
#include "ui/anim/AnchorPositionAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

void AnchorPositionAnimation::KillTarget() {
    // Kills by target, the rectangle itself, so no tween handle has to be stored.
    if (item) kits::Tweens::Kill(item.get());
}

void AnchorPositionAnimation::SetStartValue() {
    if (item) item->SetAnchoredPosition3D(startValue);
}

kits::Tween AnchorPositionAnimation::TweenToEnd() {
    return item ? kits::TweenAnchorPos3D(item.get(), endValue, duration) : kits::Tween();
}

void AnchorPositionAnimation::Describe(engine::TypeBuilder<AnchorPositionAnimation>& t) {
    t.Base<UiLoopTween>();
    t.Field("item", &AnchorPositionAnimation::item);
    t.Field("startValue", &AnchorPositionAnimation::startValue);
    t.Field("endValue", &AnchorPositionAnimation::endValue);
}
