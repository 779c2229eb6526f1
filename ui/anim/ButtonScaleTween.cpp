/*
 * Turns pointer events into scale tweens on the button's own transform: a press goes to
 * scaleTarget, a release or an exit goes to oldScale.
 */
#include "ui/anim/ButtonScaleTween.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/tween/TransformTweens.h"

void ButtonScaleTween::ScaleTo(const engine::Vector3& scale) {
    kits::TweenScale(transform(), scale, tweenTime).SetEase(ease).SetUpdate(true);
}

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
    ScaleTo(scaleTarget);
}

void ButtonScaleTween::OnPointerUp(engine::PointerEventData&) {
    // oldScale is a set value and is not read from the transform, so it has to match the button's
    // resting scale.
    ScaleTo(oldScale);
}

void ButtonScaleTween::OnPointerExit(engine::PointerEventData&) {
    // Exit does not ask whether the button was pressed.
    ScaleTo(oldScale);
}

void ButtonScaleTween::Describe(engine::TypeBuilder<ButtonScaleTween>& t) {
    t.Base<engine::Script>();
    t.Field("scaleTarget", &ButtonScaleTween::scaleTarget);
    t.Field("oldScale", &ButtonScaleTween::oldScale);
    t.Field("tweenTime", &ButtonScaleTween::tweenTime);
    t.Field("ease", &ButtonScaleTween::ease);
}
