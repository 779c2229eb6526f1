/*
 * Shows a fresh screenshot on a card, then sends the card off to be kept or discarded.
 * ShowWithCheck loads the picture and starts a countdown; with autoHide, Update runs it down,
 * starts the save animation and fades the card. Saving and discarding by hand go through the same
 * end step, which updates the count, hides the card and restores its pose. The flags animating_
 * and savingInFlight_ tell whether a flight is running and whether its picture still has to be
 * counted, and generation_ makes callbacks from an earlier show do nothing.
 */
#include "gallery/MobileScreenshotAutoShow.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "gallery/MobileScreenshotBrowerButton.h"
#include "gallery/MobileScreenshotElement.h"
#include "gallery/MobileScreenshotManager.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

namespace {
// Length of the rect's diagonal, so 300 by 400 gives 500; a missing rect gives 0, which callers
// must not divide by.
float Diagonal(const engine::RectTransform* rt) {
    return rt ? rt->rect().size().magnitude() : 0.0f;
}
}  // namespace

bool MobileScreenshotAutoShow::ShowWithCheck(const std::shared_ptr<ScreenshotData>& data) {
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
    // An earlier picture may still be flying once the fade has hidden the card: it is saved
    // now, so the new picture starts from the card's rest pose.
    StopAnimation();
    // Callbacks keep this number and compare it when they run, so a delayed activation or a
    // finished flight from an earlier show cannot touch the new one.
    const unsigned generation = ++generation_;
    // Only the activation waits; the picture, alpha and countdown below are set at once.
    if (delayShow > 0.0f) {
        engine::Ref<MobileScreenshotAutoShow> self(this);
        kits::Tweens::DelayedCall(delayShow, [self, generation] {
            if (self && self->generation_ == generation) self->gameObject()->SetActive(true);
        }).SetOwner(this);
    } else {
        gameObject()->SetActive(true);
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 1.0f;
    if (MobileScreenshotElement* element = showElement.get()) element->Load(data);
    intervalLeft = autoHideShowDuration;
    if (autoHide) {
        // The countdown before an automatic save is twice the set duration: a setting of 1.5 gives
        // 3 seconds.
        intervalLeft = 2.0f * autoHideShowDuration;
        // This has to follow StopAnimation, whose RestorePose switches the buttons back on.
        for (const engine::Ref<engine::GameObject>& button : buttons)
            if (button) button->SetActive(false);
    }
    return true;
}

void MobileScreenshotAutoShow::Reset() { MobileScreenshotManager::NameAfterType(*this); }

void MobileScreenshotAutoShow::OnEnable() {
    // Recorded once only, so a pose changed by a later animation is not taken for the rest pose.
    if (!poseRecorded_) RecordRestPose();
}

void MobileScreenshotAutoShow::RecordRestPose() {
    poseRecorded_ = true;
    if (engine::RectTransform* root = animationRoot.get()) {
        initLocalPosition = root->localPosition();
        initLocalScale = root->localScale();
        if (autoHide) {
            // An auto-hiding card rests at its parent's origin, wherever it was placed, and is
            // moved there now.
            initLocalPosition = engine::Vector3::zero();
            root->SetLocalPosition(initLocalPosition);
        }
    }
    if (engine::Image* mask = bgMask.get()) initBgMaskColor = mask->color;
}

void MobileScreenshotAutoShow::Update() {
    if (setTimeScale) TimeManager::SetScale(0);
    if (!autoHide) return;
    // Unscaled time, because the line above may hold the time scale at 0, which would stop a
    // scaled countdown.
    const float dt = engine::Time::unscaledDeltaTime;
    if (intervalLeft > 0.0f) {
        intervalLeft -= dt;
        // Starts the save flight; from the next frame on, the fade below runs alongside it.
        if (intervalLeft <= 0.0f) Hide(false);
        return;
    }
    engine::CanvasGroup* group = canvasGroup.get();
    if (group && group->alpha > 0.0f) {
        // Capped per frame, so a long frame never skips the fade.
        const float drop = hideTweenDuration > 0.0f ? std::min(dt, 0.02f) / hideTweenDuration : 1.0f;
        // With hideTweenDuration 0.5, a frame of 0.1 seconds counts as 0.02 and takes 0.04 off the
        // alpha, so a full fade needs about 25 frames. A duration of 0 drops it at once.
        group->alpha = std::max(0.0f, group->alpha - drop);
    }
    // Without a canvas group there is nothing to fade, so the card is hidden right away.
    if (!group || group->alpha <= 0.0f) Hide(true);
}

// With autoHide, false only starts the save flight; true hides the card at once, gives time its
// normal scale again and releases the screenshot lock.
void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (!withoutTween) {
        if (autoHide)
            BeginSaveAnimation();
        else
            intervalLeft = -1.0f;
        return;
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.0f;
    gameObject()->SetActive(false);
    if (setTimeScale) TimeManager::SetScale(1);
    MobileScreenshotManager::Instance()->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::BeginSaveAnimation() {
    if (animating_) return;
    engine::RectTransform* root = animationRoot.get();
    if (!root) {
        HideBgAndButtons();
        // With nothing to animate, the picture is still counted and the card hidden.
        EndAnimation(true);
        return;
    }
    animating_ = true;
    // Lets StopAnimation count the picture if a new show cuts the flight short.
    savingInFlight_ = true;

    float endScale = maxAnimationLocalScale;
    engine::Vector3 target = engine::Vector3::zero();
    MobileScreenshotBrowerButton* button = browerButton.get();
    if (button && button->gameObject()->activeInHierarchy()) {
        const engine::RectTransform* buttonRect = button->rootTransform
                                                      ? button->rootTransform.get()
                                                      : button->GetComponent<engine::RectTransform>();
        const float card = Diagonal(root);
        // Shrinks the card to about twice the button's diagonal: a button of 100 and a card of
        // 1000 give 0.2, kept between 0.01 and the maximum. An empty card takes the maximum and
        // avoids a division by zero.
        const float ratio = card > 0.0f ? 2.0f * Diagonal(buttonRect) / card : maxAnimationLocalScale;
        endScale = engine::Mathf::Clamp(ratio, 0.01f, maxAnimationLocalScale);
        target = buttonRect ? buttonRect->position() : button->transform()->position();
    } else if (const engine::RectTransform* save = animationSavePosition.get()) {
        // Used when no active button can be flown to; without this marker either, the target stays
        // at the origin.
        target = save->position();
    }

    const engine::Vector3& d = saveAnimationDurationVector;
    const engine::Vector3& r = saveAnimationRotationValueVector;
    const engine::Vector3 firstStop =
        animationSaveInitPosition ? animationSaveInitPosition->position() : root->position();
    using kits::RotateMode;
    kits::TweenScale(root, endScale, d.x).SetUpdate(true);
    kits::TweenRotate(root, {0.0f, 0.0f, r.x}, d.x, RotateMode::LocalAxisAdd).SetUpdate(true);
    kits::TweenMove(root, firstStop, d.x).SetUpdate(true);

    // The second stage begins 0.2 seconds after the first ends. With durations 0.3, 0.4 and 0.8 it
    // starts at 0.5, and the move and shrink end at 1.3.
    const float second = d.x + 0.2f;
    kits::TweenMove(root, target, d.z).SetDelay(second).SetEase(saveMoveTweenType).SetUpdate(true);
    kits::TweenScale(root, endScale * 0.125f, d.z)
        .SetDelay(second)
        .SetEase(saveMoveTweenType)
        .SetUpdate(true);
    kits::TweenRotate(root, {0.0f, 0.0f, r.y}, d.y, RotateMode::LocalAxisAdd)
        .SetDelay(second)
        .SetEase(saveMoveTweenType)
        .SetUpdate(true);
    engine::Ref<MobileScreenshotAutoShow> self(this);
    const unsigned generation = generation_;
    // Takes over when the previous turn ends and finishes together with the move, from 0.9 to 1.3
    // in those numbers, so its completion ends the whole flight. This relies on d.z being no
    // smaller than d.y.
    kits::TweenRotate(root, {0.0f, 0.0f, r.z}, d.z - d.y, RotateMode::LocalAxisAdd)
        .SetDelay(second + d.y)
        .SetEase(saveMoveTweenType)
        .SetUpdate(true)
        .OnComplete([self, generation] {
            if (self && self->generation_ == generation) self->EndAnimation(true);
        });
    HideBgAndButtons();
}

// The mask fades over a quarter of the set duration while the buttons go at once; RestorePose
// undoes both.
void MobileScreenshotAutoShow::HideBgAndButtons() {
    if (engine::Image* mask = bgMask.get())
        kits::TweenFade(mask, 0.0f, autoHideShowDuration * 0.25f).SetUpdate(true);
    for (const engine::Ref<engine::GameObject>& button : buttons)
        if (button) button->SetActive(false);
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    // Once a flight has begun its outcome is settled, so a late discard leaves the file alone.
    if (animating_) return;
    const MobileScreenshotElement* element = showElement.get();
    if (element && !ScreenshotData::IsNullOrEmpty(element->data) &&
        !engine::files::Delete(element->data->path))
        engine::LogWarning("Screenshot could not be deleted: " + element->data->path, this);
    // A failed delete is only logged; the card still leaves, and the picture is not counted.
    BeginHideAnimation(false);
}

// Slides the card to the hide position in half the set duration. saveFlag decides only whether the
// button's count goes up at the end; no file is written here.
void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    if (animating_) return;
    engine::RectTransform* root = animationRoot.get();
    const engine::RectTransform* away = animationHidePosition.get();
    HideBgAndButtons();
    if (!root || !away) {
        EndAnimation(saveFlag);
        return;
    }
    animating_ = true;
    savingInFlight_ = saveFlag;
    engine::Ref<MobileScreenshotAutoShow> self(this);
    const unsigned generation = generation_;
    kits::TweenMove(root, away->position(), autoHideShowDuration * 0.5f)
        .SetUpdate(true)
        .OnComplete([self, generation, saveFlag] {
            if (self && self->generation_ == generation) self->EndAnimation(saveFlag);
        });
}

void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    engine::Log("EndShowAnimation");
    animating_ = false;
    // Cleared before the count goes up, so a later StopAnimation cannot count the same picture
    // again.
    savingInFlight_ = false;
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    // Hidden before the pose is restored, so the card is not seen jumping back.
    Hide(true);
    RestorePose();
}

// Cuts a running flight short for the next show. It settles the count as EndAnimation would, but
// neither hides the card nor releases the screenshot lock.
void MobileScreenshotAutoShow::StopAnimation() {
    if (!animating_) return;
    if (engine::RectTransform* root = animationRoot.get()) kits::Tweens::Kill(root);
    if (engine::Image* mask = bgMask.get()) kits::Tweens::Kill(mask);
    // Read before the flags are cleared, since it decides whether the picture is counted.
    const bool saved = savingInFlight_;
    animating_ = false;
    savingInFlight_ = false;
    if (saved) MobileScreenshotBrowerButton::AddElementCount(1);
    RestorePose();
}

void MobileScreenshotAutoShow::RestorePose() {
    for (const engine::Ref<engine::GameObject>& button : buttons)
        if (button) button->SetActive(true);
    if (engine::Image* mask = bgMask.get()) mask->color = initBgMaskColor;
    if (engine::RectTransform* root = animationRoot.get()) {
        root->SetLocalPosition(initLocalPosition);
        root->SetLocalScale(initLocalScale);
        // Only position and scale are recorded; the turns added by the flight are undone by going
        // back to no rotation.
        root->SetLocalRotation(engine::Quaternion::identity());
    }
}

// Lists the settings and the callable methods under the names given here. The countdown, the
// recorded pose and the mask colour are working state and stay out.
void MobileScreenshotAutoShow::Describe(engine::TypeBuilder<MobileScreenshotAutoShow>& t) {
    t.Base<engine::Script>();
    t.Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow);
    t.Field("autoHideShowDuration", &MobileScreenshotAutoShow::autoHideShowDuration);
    t.Field("showElement", &MobileScreenshotAutoShow::showElement);
    t.Field("hideTweenDuration", &MobileScreenshotAutoShow::hideTweenDuration);
    t.Field("canvasGroup", &MobileScreenshotAutoShow::canvasGroup);
    t.Field("delayShow", &MobileScreenshotAutoShow::delayShow);
    t.Field("autoHide", &MobileScreenshotAutoShow::autoHide);
    t.Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale);
    t.Field("browerButton", &MobileScreenshotAutoShow::browerButton);
    t.Field("maxAnimationLocalScale", &MobileScreenshotAutoShow::maxAnimationLocalScale);
    t.Field("animationRoot", &MobileScreenshotAutoShow::animationRoot);
    t.Field("animationHidePosition", &MobileScreenshotAutoShow::animationHidePosition);
    t.Field("animationSavePosition", &MobileScreenshotAutoShow::animationSavePosition);
    t.Field("animationSaveInitPosition", &MobileScreenshotAutoShow::animationSaveInitPosition);
    t.Field("buttons", &MobileScreenshotAutoShow::buttons);
    t.Field("bgMask", &MobileScreenshotAutoShow::bgMask);
    t.Field("saveAnimationDurationVector", &MobileScreenshotAutoShow::saveAnimationDurationVector);
    t.Field("saveAnimationRotationValueVector", &MobileScreenshotAutoShow::saveAnimationRotationValueVector);
    t.Field("saveMoveTweenType", &MobileScreenshotAutoShow::saveMoveTweenType);
    t.Method("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot);
    t.Method("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot);
    t.Method("Reset", &MobileScreenshotAutoShow::Reset);
}
