#pragma once
// Tweens of UI elements: rect placement and size, graphic colour and alpha, canvas-group alpha,
// image fill and scrollbar value. Each takes the component as its target.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Scrollbar;
}  // namespace engine

namespace kits {

Tween TweenAnchorPos(engine::RectTransform* rt, engine::Vector2 end, float duration, bool snapping = false);
Tween TweenAnchorPos3D(engine::RectTransform* rt, engine::Vector3 end, float duration, bool snapping = false);
Tween TweenAnchorPosX(engine::RectTransform* rt, float end, float duration, bool snapping = false);
Tween TweenAnchorPosY(engine::RectTransform* rt, float end, float duration, bool snapping = false);
Tween TweenSizeDelta(engine::RectTransform* rt, engine::Vector2 end, float duration, bool snapping = false);

// The graphic's own colour (images, raw images, texts); TweenFade changes only its alpha.
Tween TweenColor(engine::Graphic* graphic, engine::Color end, float duration);
Tween TweenFade(engine::Graphic* graphic, float endAlpha, float duration);
Tween TweenFade(engine::CanvasGroup* group, float endAlpha, float duration);
Tween TweenFillAmount(engine::Image* image, float end, float duration);  // 0..1
Tween TweenScrollbarValue(engine::Scrollbar* bar, float end, float duration);

}  // namespace kits
