/*
 * Runs one float tween from startValue to endValue and paints the item with the gradient's colour
 * at each step. StartTween ends the earlier run before it begins, and the tween carries this
 * object as its target, which is how EndTween finds it again.
 */
#include "services/promotion/video/ColorAniamtion.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"
#include "kits/tween/Tweens.h"

namespace PromotSystem {

void ColorAniamtion::StartTween() {
    EndTween();
    currentValue = startValue;
    // Paints the start colour at once, so the item does not keep its last colour through the
    // delay.
    FreshColor();
    engine::Ref<ColorAniamtion> self(this);
    kits::Tweens::Float(startValue, endValue, duration,
                        [self](float v) {
                            if (!self) return;
                            self->currentValue = v;
                            self->FreshColor();
                        })
        .SetLoops(loopCount, loopType)
        .SetUpdate(true)
        .SetEase(easeType)
        .SetTarget(this)
        .SetDelay(delay);
}

void ColorAniamtion::EndTween() {
    kits::Tweens::Kill(this, false);
}

void ColorAniamtion::FreshColor() {
    // Without an item the value still moves on, but nothing is painted.
    if (item) item->color = colorGradient.Evaluate(currentValue);
}

void ColorAniamtion::Describe(engine::TypeBuilder<ColorAniamtion>& t) {
    t.Base<engine::Script>();
    t.Field("delay", &ColorAniamtion::delay);
    t.Field("duration", &ColorAniamtion::duration);
    t.Field("item", &ColorAniamtion::item);
    t.Field("startValue", &ColorAniamtion::startValue);
    t.Field("endValue", &ColorAniamtion::endValue);
    t.Field("easeType", &ColorAniamtion::easeType);
    t.Field("loopCount", &ColorAniamtion::loopCount);
    t.Field("loopType", &ColorAniamtion::loopType);
    t.Field("colorGradient", &ColorAniamtion::colorGradient);
    t.Method("StartTween", &ColorAniamtion::StartTween);
    t.Method("EndTween", &ColorAniamtion::EndTween);
}

}  // namespace PromotSystem
