/*
 * Reveals a text by tweening currentLength, a float, and cutting tipInfo to that length at each
 * step. SetStartValue and the tween's setter both go through ShowText, so the number and the
 * visible text change together.
 */
#include "ui/anim/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"

void TextAnimation::ShowText() {
    if (!item) return;
    // The clamp comes before the cast to size_t, because converting a negative value would be
    // undefined. With a tipInfo of 10 characters, 3.7 gives 3, -2 gives 0 and 12 gives 10.
    const double count =
        std::clamp(std::trunc(static_cast<double>(currentLength)), 0.0, static_cast<double>(tipInfo.size()));
    item->text = tipInfo.substr(0, static_cast<size_t>(count));
}

void TextAnimation::KillTarget() {
    // Finds the tween through the SetTarget(this) in TweenToEnd; without that tag there would be
    // nothing to match.
    kits::Tweens::Kill(this);
}

void TextAnimation::SetStartValue() {
    currentLength = startValue;
    ShowText();
}

kits::Tween TextAnimation::TweenToEnd() {
    // The lambdas hold a Ref because the tween may outlive the component.
    engine::Ref<TextAnimation> self(this);
    return kits::Tweens::To<float>([self] { return self ? self->currentLength : 0.0f; },
                                   [self](float v) {
                                       if (!self) return;
                                       self->currentLength = v;
                                       self->ShowText();
                                   },
                                   endValue, duration)
        .SetTarget(this);
}

void TextAnimation::Describe(engine::TypeBuilder<TextAnimation>& t) {
    t.Base<UiLoopTween>();
    t.Field("item", &TextAnimation::item);
    t.Field("startValue", &TextAnimation::startValue);
    t.Field("endValue", &TextAnimation::endValue);
    t.Field("tipInfo", &TextAnimation::tipInfo);
}
