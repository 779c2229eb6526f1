/*
 * Runs one configurable rotation tween on a UI item. StartTween resets the item and builds the
 * tween from the current field values, so a changed field takes effect at the next StartTween;
 * EndTween kills it. Without an item both do nothing.
 */
#include "vehicles/helpers/RotationAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"

void RotationAnimation::StartTween() {
    engine::RectTransform* target = item.get();
    if (!target) return;
    // Keeps a repeated StartTween from leaving two tweens that write the same rotation.
    kits::Tweens::Kill(target);
    // Set before the delay starts to run, so the item already shows the start angles while it
    // waits.
    target->SetLocalEulerAngles(startValue);
    kits::TweenLocalRotate(target, endValue, duration, rotateMode)
        .SetLoops(loopCount, loopType)
        .SetUpdate(true)
        .SetEase(easeType)
        .SetDelay(delay);
}

void RotationAnimation::EndTween() {
    if (engine::RectTransform* target = item.get()) kits::Tweens::Kill(target);
}

void RotationAnimation::Describe(engine::TypeBuilder<RotationAnimation>& t) {
    t.Base<engine::Script>();
    t.Field("item", &RotationAnimation::item);
    t.Field("startValue", &RotationAnimation::startValue);
    t.Field("endValue", &RotationAnimation::endValue);
    t.Field("duration", &RotationAnimation::duration);
    t.Field("rotateMode", &RotationAnimation::rotateMode);
    t.Field("easeType", &RotationAnimation::easeType);
    t.Field("loopCount", &RotationAnimation::loopCount);
    t.Field("loopType", &RotationAnimation::loopType);
    t.Field("delay", &RotationAnimation::delay);
    t.Method("StartTween", &RotationAnimation::StartTween);
    t.Method("EndTween", &RotationAnimation::EndTween);
}
