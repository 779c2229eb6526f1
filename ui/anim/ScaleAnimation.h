/*
 * Supplies the target and the two end points, while the duration used by TweenToEnd comes from
 * UiLoopTween.
 */
#pragma once
// A looping tween of a rectangle's local scale.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/anim/UiLoopTween.h"

namespace engine {
class RectTransform;
}

class ScaleAnimation : public UiLoopTween {
public:
    // May be empty: the three hooks below test it before use.
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    static void Describe(engine::TypeBuilder<ScaleAnimation>& t);

protected:
    void KillTarget() override;
    void SetStartValue() override;
    kits::Tween TweenToEnd() override;
};
