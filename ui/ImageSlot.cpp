/*
 * Keeps two fractions of the maximum: the wanted one, set at once when a value comes in, and the
 * shown one, which Update moves towards it at a limited speed. Fill, marker, colour, pointer and
 * text are redrawn together from the shown side whenever it moves. Init has to supply the maximum
 * before values are turned into fractions. The warning zone is judged by the shown fraction, not
 * the wanted one.
 */
#include "ui/ImageSlot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/NumberFormat.h"
#include "ui/UITween.h"

using engine::Vector3;

// The maximum is stored first because Fraction divides by it. Init(200, 150) fills targetMaxImage
// to 0.75, then the gauge jumps to empty without a glide.
void ImageSlot::Init(float max, float target) {
    currentSlot = 0.0f;
    maxSlot = max;
    targetSlot = target;
    if (targetMaxImage) targetMaxImage->SetFillAmount(Fraction(target));
    FreshInfo(0.0f, true);
}

// Only the wanted fill and its marker change right away. Without refreshImmediately, the shown
// parts and the text wait for RefreshShown, which Update calls while the two fractions differ.
void ImageSlot::FreshInfo(float currentValue, bool refreshImmediately) {
    currentSlot = currentValue;
    targetPercent = Fraction(currentValue);
    if (currentTargetImage) currentTargetImage->SetFillAmount(targetPercent);
    // Both markers run between the same two positions, so they meet when the shown fraction
    // reaches the wanted one.
    if (targetPoleImage)
        targetPoleImage->transform()->SetLocalPosition(
            Vector3::Lerp(targetPoleStartLocalPosition, targetPoleEndLocalPosition, targetPercent));
    if (refreshImmediately) {
        currentPercent = targetPercent;
        RefreshShown();
    }
}

float ImageSlot::Fraction(float value) {
    if (maxSlot == 0.0f) {
        // The flag is never cleared, so a gauge logs this once however often a value comes in.
        if (!warnedZeroMax_) {
            warnedZeroMax_ = true;
            engine::LogWarning("ImageSlot '" + gameObject()->name + "' has a maximum of 0; it shows empty", this);
        }
        return 0.0f;
    }
    const float fraction = value / maxSlot;
    // A NaN or infinite quotient, such as one that overflows with a tiny maximum, counts as empty
    // and not as full.
    return std::isfinite(fraction) ? engine::Mathf::Clamp01(fraction) : 0.0f;
}

void ImageSlot::ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray, bool tweenFlag) {
    // The loop walks a copy, so a tween call that changes the list can't upset the iteration. The
    // isTweening checks let Update call this each frame without restarting a running tween.
    for (const auto& ref : std::vector<engine::Ref<UITween>>(targetTweenArray)) {
        UITween* tween = ref.get();
        if (!tween) continue;
        if (tweenFlag && !tween->isTweening)
            tween->Show();
        else if (!tweenFlag && tween->isTweening)
            tween->SetHide();
    }
}

void ImageSlot::Update() {
    // Runs before the step, so the warning sees the fraction shown at the end of the last frame.
    UpdateWarning();
    // An exact comparison is enough because the step ends on the target itself instead of passing
    // it.
    if (currentPercent == targetPercent) {
        ToggleFillTweening(upFillTweening, false);
        ToggleFillTweening(downFillTweening, false);
        return;
    }
    // The direction is taken before the step, so the frame that lands on the target still
    // plays the tweens of the way the gauge was going.
    const bool falling = currentPercent > targetPercent;
    // With a speed of 0.5 and a frame of 0.1 s the fraction moves by at most 0.05.
    currentPercent = engine::Mathf::MoveTowards(currentPercent, targetPercent, maxDelataSpeed * engine::Time::deltaTime);
    RefreshShown();
    ToggleFillTweening(falling ? downFillTweening : upFillTweening, true);
}

void ImageSlot::UpdateWarning() {
    // Without a warning image the countdown doesn't run either, so warningTween isn't played.
    if (!warningImage) return;
    engine::Transform* mark = warningImage->transform();
    // Both ends count as inside. The initial shown fraction of -1 lies below a zone that starts at
    // 0.
    const bool inside = warningFillValue.x <= currentPercent && currentPercent <= warningFillValue.y;
    const Vector3 scale = inside ? Vector3{1.0f, 1.0f, 1.0f} : Vector3{0.0f, 0.0f, 0.0f};
    if (mark->localScale() != scale) mark->SetLocalScale(scale);
    if (!inside || warningTimeLeft <= 0.0f) return;
    // Never refilled: the warning plays at most once, after this much time inside in total.
    warningTimeLeft -= engine::Time::deltaTime;
    // Reached on the one frame where the time runs out, as later frames return above. With 2 s
    // left and frames of 0.5 s that is the fourth frame inside, even if the visits were apart.
    if (warningTimeLeft <= 0.0f && warningTween && !warningTween->isTweening) warningTween->Show();
}

void ImageSlot::RefreshShown() {
    if (text) text->text = Readout();
    if (currentImage) currentImage->SetFillAmount(currentPercent);
    // The shown fraction can still be below 0 on its way up from -1, so positions, colour and
    // rotation use a clamped copy.
    const float shown = engine::Mathf::Clamp01(currentPercent);
    if (currentPoleImage)
        currentPoleImage->transform()->SetLocalPosition(
            Vector3::Lerp(targetPoleStartLocalPosition, targetPoleEndLocalPosition, shown));
    if (colorChangeImage) colorChangeImage->color = engine::Color::Lerp(normalColor, warningColor, shown);
    if (rotationPointer)
        rotationPointer->SetLocalRotation(engine::Quaternion::Euler(
            Vector3::Lerp(targetRotationPointerStartRotation, targetRotationPointerEndRotation, shown)));
}

// The flags are tested in the order percent, current, total, and the first one set wins; these
// short forms leave out head. With the default texts and "f0", a current value of 12 and a target
// of 40 read "12/40t".
std::string ImageSlot::Readout() const {
    // The fraction is written as it is (0..1), not as a percentage.
    if (onlyShowPercent) return NumberFormat::Format(currentPercent, strFormat) + trail;
    if (onlyShowCurrent) return NumberFormat::Format(currentSlot, strFormat) + trail;
    if (onlyShowTotal) return NumberFormat::Format(targetSlot, strFormat) + trail;
    return head + NumberFormat::Format(currentSlot, strFormat) + middle + NumberFormat::Format(targetSlot, strFormat) +
           trail;
}

// Each public field is registered under its member name, the running state included. The private
// warning flag is left out.
void ImageSlot::Describe(engine::TypeBuilder<ImageSlot>& t) {
    t.Base<engine::Script>();
    t.Field("head", &ImageSlot::head);
    t.Field("middle", &ImageSlot::middle);
    t.Field("trail", &ImageSlot::trail);
    t.Field("onlyShowPercent", &ImageSlot::onlyShowPercent);
    t.Field("onlyShowTotal", &ImageSlot::onlyShowTotal);
    t.Field("onlyShowCurrent", &ImageSlot::onlyShowCurrent);
    t.Field("text", &ImageSlot::text);
    t.Field("strFormat", &ImageSlot::strFormat);
    t.Field("maxSlot", &ImageSlot::maxSlot);
    t.Field("targetSlot", &ImageSlot::targetSlot);
    t.Field("currentSlot", &ImageSlot::currentSlot);
    t.Field("currentImage", &ImageSlot::currentImage);
    t.Field("currentTargetImage", &ImageSlot::currentTargetImage);
    t.Field("targetMaxImage", &ImageSlot::targetMaxImage);
    t.Field("colorChangeImage", &ImageSlot::colorChangeImage);
    t.Field("normalColor", &ImageSlot::normalColor);
    t.Field("warningColor", &ImageSlot::warningColor);
    t.Field("targetPercent", &ImageSlot::targetPercent);
    t.Field("currentPercent", &ImageSlot::currentPercent);
    t.Field("targetPoleImage", &ImageSlot::targetPoleImage);
    t.Field("currentPoleImage", &ImageSlot::currentPoleImage);
    t.Field("targetPoleStartLocalPosition", &ImageSlot::targetPoleStartLocalPosition);
    t.Field("targetPoleEndLocalPosition", &ImageSlot::targetPoleEndLocalPosition);
    t.Field("rotationPointer", &ImageSlot::rotationPointer);
    t.Field("targetRotationPointerStartRotation", &ImageSlot::targetRotationPointerStartRotation);
    t.Field("targetRotationPointerEndRotation", &ImageSlot::targetRotationPointerEndRotation);
    t.Field("warningImage", &ImageSlot::warningImage);
    t.Field("warningTimeLeft", &ImageSlot::warningTimeLeft);
    t.Field("warningTween", &ImageSlot::warningTween);
    t.Field("warningFillValue", &ImageSlot::warningFillValue);
    t.Field("maxDelataSpeed", &ImageSlot::maxDelataSpeed);
    t.Field("upFillTweening", &ImageSlot::upFillTweening);
    t.Field("downFillTweening", &ImageSlot::downFillTweening);
}
