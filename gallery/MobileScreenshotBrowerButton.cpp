/*
 * Keeps the number of new pictures in a static counter and in the stored settings, and draws it as
 * a badge on the gallery button. A count change goes through the static FreshElementCount, which
 * clamps and stores it before the live button redraws. Start reads the stored number back and
 * draws it without animation, and a click opens the gallery, whose Show clears the count.
 */
#include "gallery/MobileScreenshotBrowerButton.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "gallery/MobileScreenshotManager.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"

int MobileScreenshotBrowerButton::GetElementCount() { return engine::Prefs::GetInt(kElementCountKey, 0); }

void MobileScreenshotBrowerButton::SetElementCount(int count) { engine::Prefs::SetInt(kElementCountKey, count); }

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    elementCount = std::max(0, count);
    SetElementCount(elementCount);
    if (MobileScreenshotBrowerButton* button = Instance()) button->FreshElementCount(false);
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (engine::Text* text = targetElementCountText.get()) text->text = std::to_string(elementCount);
    engine::Transform* dot = dotFlag.get();
    if (!dot) return;
    // A tween still running on the dot would fight the new one over its scale.
    kits::Tweens::Kill(dot);
    if (elementCount <= 0) {
        if (withoutTween) dot->SetLocalScale({0, 0, 0});
        else kits::TweenScale(dot, 0.0f, 0.2f).SetUpdate(true);
        return;
    }
    if (withoutTween) {
        dot->SetLocalScale({1, 1, 1});
    } else if (dot->localScale() != engine::Vector3(1, 1, 1)) {
        // Also taken when a pulse was cut short: a dot stopped at 1.1 grows back to exactly 1.
        kits::TweenScale(dot, 1.0f, 0.5f).SetEase(kits::Ease::OutBack).SetUpdate(true);
    } else {
        // Two yoyo loops go 1 to 1.2 and back to 1, so the next change finds the resting scale
        // again.
        kits::TweenScale(dot, 1.2f, 0.2f).SetLoops(2, kits::LoopType::Yoyo).SetUpdate(true);
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() { MobileScreenshotManager::Instance()->Show(0); }

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // The count is copied into the argument before Show sets it to 0.
    MobileScreenshotManager::Instance()->Show(elementCount);
}

void MobileScreenshotBrowerButton::Reset() { rootTransform = GetComponent<engine::RectTransform>(); }

void MobileScreenshotBrowerButton::Start() {
    _instance = this;
    if (!rootTransform) rootTransform = GetComponent<engine::RectTransform>();
    if (engine::Button* button = GetComponent<engine::Button>()) {
        boundButton_ = button;
        // The listener holds a Ref and tests it, so a click after this button is gone does
        // nothing.
        engine::Ref<MobileScreenshotBrowerButton> self(this);
        clickListener_ = button->onClick.AddListener([self] {
            if (self) self->ShowScreenshotBrowser();
        });
    }
    elementCount = GetElementCount();
    FreshElementCount(true);
}

void MobileScreenshotBrowerButton::OnDestroy() {
    // The Button may be destroyed first, so its Ref is tested; an id of 0 means no listener was
    // added.
    if (boundButton_ && clickListener_) boundButton_->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void MobileScreenshotBrowerButton::Describe(engine::TypeBuilder<MobileScreenshotBrowerButton>& t) {
    t.Base<engine::Script>();
    t.Field("dotFlag", &MobileScreenshotBrowerButton::dotFlag);
    t.Field("targetElementCountText", &MobileScreenshotBrowerButton::targetElementCountText);
    t.Field("rootTransform", &MobileScreenshotBrowerButton::rootTransform);
    t.Method("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::ShowScreenshotBrowser);
    t.Method("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex);
    t.Method("Reset", &MobileScreenshotBrowerButton::Reset);
}
