/*
 * Expresses each UI tween as a getter and setter pair for Tweens::To, with the component as
 * target. The getter runs when the tween starts, so the start value is whatever the component
 * holds after any delay, not at the time of the call. The lambdas keep the raw component pointer
 * and dereference it unchecked, so it must not be null. SetTarget is what lets the bulk calls find
 * the tween by component and notice that the component is gone.
 */
#include "kits/tween/UiTweens.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "kits/tween/Tweens.h"

namespace kits {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Rounds only what is written; the tween's own start and change stay exact, so rounding never
// builds up. Halves go away from zero: 1.5 becomes 2 and -1.5 becomes -2.
Vector2 Snap(Vector2 v, bool snapping) { return snapping ? Vector2{std::round(v.x), std::round(v.y)} : v; }
Vector3 Snap(Vector3 v, bool snapping) {
    return snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

Tween AnchorAxis(RectTransform* rt, int axis, float end, float duration, bool snapping) {
    return Tweens::To<float>([rt, axis] { return rt->anchoredPosition()[axis]; },
                             [rt, axis, snapping](float v) {
                                 // The position is read afresh at every step and one axis
                                 // replaced, so an X and a Y tween can run on the same rect
                                 // without undoing each other.
                                 Vector2 p = rt->anchoredPosition();
                                 p[axis] = snapping ? std::round(v) : v;
                                 rt->SetAnchoredPosition(p);
                             },
                             end, duration)
        .SetTarget(rt);
}

}  // namespace

// Writes both axes at each step. If a single-axis tween runs on the same rect in the same pass,
// the one made later has the last word on that axis.
Tween TweenAnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    return Tweens::To<Vector2>([rt] { return rt->anchoredPosition(); },
                               [rt, snapping](Vector2 v) { rt->SetAnchoredPosition(Snap(v, snapping)); }, end,
                               duration)
        .SetTarget(rt);
}

// With snapping, z is rounded as well as x and y.
Tween TweenAnchorPos3D(RectTransform* rt, Vector3 end, float duration, bool snapping) {
    return Tweens::To<Vector3>([rt] { return rt->anchoredPosition3D(); },
                               [rt, snapping](Vector3 v) { rt->SetAnchoredPosition3D(Snap(v, snapping)); }, end,
                               duration)
        .SetTarget(rt);
}

Tween TweenAnchorPosX(RectTransform* rt, float end, float duration, bool snapping) {
    return AnchorAxis(rt, 0, end, duration, snapping);
}
Tween TweenAnchorPosY(RectTransform* rt, float end, float duration, bool snapping) {
    return AnchorAxis(rt, 1, end, duration, snapping);
}

Tween TweenSizeDelta(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    return Tweens::To<Vector2>([rt] { return rt->sizeDelta(); },
                               [rt, snapping](Vector2 v) { rt->SetSizeDelta(Snap(v, snapping)); }, end, duration)
        .SetTarget(rt);
}

// Writes all four channels, alpha included, so a TweenFade on the same graphic contends with it
// for alpha.
Tween TweenColor(engine::Graphic* graphic, Color end, float duration) {
    return Tweens::To<Color>([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, end,
                             duration)
        .SetTarget(graphic);
}

// Leaves red, green and blue as they are at each step, so other code may change them meanwhile.
Tween TweenFade(engine::Graphic* graphic, float endAlpha, float duration) {
    return Tweens::To<float>([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; },
                             endAlpha, duration)
        .SetTarget(graphic);
}

// The target is the group, so killing by a graphic under it does not reach this tween.
Tween TweenFade(engine::CanvasGroup* group, float endAlpha, float duration) {
    return Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha,
                             duration)
        .SetTarget(group);
}

// The eased value is passed on unclamped: from 0 to 1 with OutBack, SetFillAmount receives about
// 1.088 halfway.
Tween TweenFillAmount(engine::Image* image, float end, float duration) {
    return Tweens::To<float>([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                             end, duration)
        .SetTarget(image);
}

Tween TweenScrollbarValue(engine::Scrollbar* bar, float end, float duration) {
    return Tweens::To<float>([bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, end, duration)
        .SetTarget(bar);
}

}  // namespace kits
