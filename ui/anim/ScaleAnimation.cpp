/*
 * Scales a rectangle from startValue to endValue through the hooks of UiLoopTween; with no item
 * the hooks do nothing and the tween is empty.
 */
#include "ui/anim/ScaleAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"

void ScaleAnimation::KillTarget() {
    // The cast passes the base pointer, the kind ButtonScaleTween gives TweenScale through
    // transform().
    if (item) kits::Tweens::Kill(static_cast<engine::Transform*>(item.get()));
}

void ScaleAnimation::SetStartValue() {
    if (item) item->SetLocalScale(startValue);
}

kits::Tween ScaleAnimation::TweenToEnd() {
    return item ? kits::TweenScale(item.get(), endValue, duration) : kits::Tween();
}

void ScaleAnimation::Describe(engine::TypeBuilder<ScaleAnimation>& t) {
    t.Base<UiLoopTween>();
    t.Field("item", &ScaleAnimation::item);
    t.Field("startValue", &ScaleAnimation::startValue);
    t.Field("endValue", &ScaleAnimation::endValue);
}
