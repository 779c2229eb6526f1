/*
 * Routes pointer down, up and exit into ScaleTo, which tweens the root to scaleTarget or back to
 * oldScale.
 */
#include "economy/gift/ButtonScaleTween_FlyReward.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/tween/TransformTweens.h"

// Without an assigned animRoot the button scales itself.
engine::Transform* ButtonScaleTween_FlyReward::Root() { return animRoot ? animRoot.get() : transform(); }

void ButtonScaleTween_FlyReward::ScaleTo(bool pressed) {
    engine::Transform* root = Root();
    // The sizes are worked out once, at the first pointer event of any kind, so later events in
    // mid-tween do not take a half-grown scale as the base.
    if (!hasCaculateScaleValue) {
        hasCaculateScaleValue = true;
        if (isRelative) {
            const engine::Vector3 now = root->localScale();
            // Keeps the ratio of target to old: 1.1 over 1.0 on a button scaled 0.8 gives 0.88. An
            // old value of 0 would divide by zero, so the target is used as it stands.
            auto share = [](float target, float old, float current) { return old != 0.0f ? current * target / old : target; };
            scaleTarget = {share(scaleTarget.x, oldScale.x, now.x), share(scaleTarget.y, oldScale.y, now.y),
                           share(scaleTarget.z, oldScale.z, now.z)};
            // Replaced last, because the ratios above still need the configured value.
            oldScale = now;
        }
    }
    kits::TweenScale(root, pressed ? scaleTarget : oldScale, tweenTime).SetEase(ease).SetUpdate(true);
}

void ButtonScaleTween_FlyReward::OnPointerDown(engine::PointerEventData&) { ScaleTo(true); }
void ButtonScaleTween_FlyReward::OnPointerUp(engine::PointerEventData&) { ScaleTo(false); }
void ButtonScaleTween_FlyReward::OnPointerExit(engine::PointerEventData&) { ScaleTo(false); }

void ButtonScaleTween_FlyReward::Describe(engine::TypeBuilder<ButtonScaleTween_FlyReward>& t) {
    t.Base<engine::Script>();
    t.Field("scaleTarget", &ButtonScaleTween_FlyReward::scaleTarget);
    t.Field("oldScale", &ButtonScaleTween_FlyReward::oldScale);
    t.Field("tweenTime", &ButtonScaleTween_FlyReward::tweenTime);
    t.Field("ease", &ButtonScaleTween_FlyReward::ease);
    t.Field("isRelative", &ButtonScaleTween_FlyReward::isRelative);
    t.Field("animRoot", &ButtonScaleTween_FlyReward::animRoot);
}
