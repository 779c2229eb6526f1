#pragma once
// The preview card: shows each new screenshot over a dimmed background while the game time
// stands still, then saves it (the card shrinks, spins and flies into the gallery button) or
// slides it away when the player discards it. With autoHide it saves by itself after a
// countdown; without it the player presses Save or Discard. Everything runs on real time, so it
// plays while the game time is frozen.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "gallery/ScreenshotData.h"
#include "kits/tween/Ease.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

class MobileScreenshotAutoShow : public engine::Script {
public:
    bool enableAutoShow = true;
    // Showing time (doubled with autoHide); also paces the discard slide and the background fade.
    float autoHideShowDuration = 2.0f;
    float intervalLeft = 0.0f;
    engine::Ref<MobileScreenshotElement> showElement;
    float hideTweenDuration = 0.5f;  // fade-out once the countdown is over (autoHide only)
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float delayShow = -1.0f;  // above 0: seconds before the card appears
    bool autoHide = false;
    bool setTimeScale = true;  // the game time stands still while the card shows
    engine::Ref<MobileScreenshotBrowerButton> browerButton;  // where saved pictures fly to
    float maxAnimationLocalScale = 0.25f;
    engine::Ref<engine::RectTransform> animationRoot;
    engine::Ref<engine::RectTransform> animationHidePosition;
    engine::Ref<engine::RectTransform> animationSavePosition;  // save target without a gallery button
    engine::Ref<engine::RectTransform> animationSaveInitPosition;
    engine::Vector3 initLocalPosition;
    engine::Vector3 initLocalScale{1, 1, 1};
    std::vector<engine::Ref<engine::GameObject>> buttons;  // Save and Discard
    engine::Ref<engine::Image> bgMask;
    engine::Color initBgMaskColor;
    // Seconds: first phase; first turn of the second phase; second phase.
    engine::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    // Degrees about the card's forward axis: first phase; the two turns of the second phase.
    engine::Vector3 saveAnimationRotationValueVector{20.0f, -45.0f, -405.0f};
    kits::Ease saveMoveTweenType = kits::Ease::Linear;

    // False (nothing shown) while the card is disabled or for a record without file; else the
    // card shows the record and keeps the capture lock until it closes.
    bool ShowWithCheck(const std::shared_ptr<ScreenshotData>& data);
    void SaveCurrentScreenshot() { BeginSaveAnimation(); }
    // Deletes the picture's file and slides the card away; the badge does not count it.
    void DiscardCurrentScreenshot();
    // true: closes at once; false: ends the showing time (with autoHide, starts the save).
    void Hide(bool withoutTween);
    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag);
    void HideBgAndButtons();
    void EndAnimation(bool addElementFlag);

    void Reset();
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MobileScreenshotAutoShow>& t);

private:
    void RecordRestPose();
    void RestorePose();
    void StopAnimation();

    bool poseRecorded_ = false;
    bool animating_ = false;
    bool savingInFlight_ = false;
    // Bumped for every picture the card takes: a timer or animation started for an earlier
    // picture must not hide, unlock or reset the card once it shows a newer one.
    unsigned generation_ = 0;
};
