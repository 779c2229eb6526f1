/*
 * Shows queued messages one at a time on a sliding bar. ShowInfo adds to the queue, ShowNext takes
 * the front one if the bar is free, and HideBar frees the bar after the slide out and calls
 * ShowNext for the rest. isCanUse is the lock between them.
 */
#include "levels/hud/MissionInfoUI.h"

#include "core/sound/SoundSetting.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/UiTweens.h"

namespace {

// Characters, not bytes: the bar is sized for what is read.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as é counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void MissionInfoUI::Awake() {
    if (auto* bar = GetComponent<engine::RectTransform>()) bar->SetAnchoredPosition(hidePosition);
}

void MissionInfoUI::ShowInfo(const std::string& text, bool isSuccess) {
    infoList.push_back({isSuccess, text});
    ShowNext();
}

void MissionInfoUI::ShowNext() {
    if (!isCanUse || infoList.empty()) return;
    // Copied because pop_front destroys the entry.
    MissionInfoData message = infoList.front();
    infoList.pop_front();
    isCanUse = false;
    if (infoText) infoText->text = message.info;
    if (SuccessImage) SuccessImage->SetEnabled(message.isSuccess);
    if (FailImage) FailImage->SetEnabled(!message.isSuccess);
    SoundSetting::PlaySound(message.isSuccess ? "completemissionone" : "failonemission");
    if (auto* bar = GetComponent<engine::RectTransform>()) {
        // Twenty characters give 8 * 20 + 50 = 210 wide.
        bar->SetSizeDelta({8.0f * static_cast<float>(CharacterCount(message.info)) + 50.0f, 32.5f});
        kits::TweenAnchorPos(bar, showPosition, kSlideSeconds).SetUpdate(false);
    } else {
        engine::LogWarning("MissionInfoUI: the message bar has no rectangle to slide", this);
    }
    // Booked even without a rectangle, or the bar would stay locked and the queue would stop. The
    // time counts from the start of the slide in.
    Invoke("HideBar", keepTime);
}

void MissionInfoUI::HideBar() {
    engine::Ref<MissionInfoUI> self(this);
    // The lock opens once the slide out is complete, so the next message resizes the bar while it
    // is hidden. The Ref covers the object going away during the slide.
    auto free = [self] {
        if (!self) return;
        self->isCanUse = true;
        self->ShowNext();
    };
    auto* bar = GetComponent<engine::RectTransform>();
    if (!bar) {
        free();
        return;
    }
    kits::TweenAnchorPos(bar, hidePosition, kSlideSeconds).SetUpdate(false).SetOwner(this).OnComplete(free);
}

// Stores where the bar stands now; without a rectangle the old value stays.
void MissionInfoUI::SetShowPosition() {
    if (auto* bar = GetComponent<engine::RectTransform>()) showPosition = bar->anchoredPosition();
}

void MissionInfoUI::SetHidePosition() {
    if (auto* bar = GetComponent<engine::RectTransform>()) hidePosition = bar->anchoredPosition();
}

void MissionInfoUI::Describe(engine::TypeBuilder<MissionInfoUI>& t) {
    t.Base<engine::Script>();
    t.Field("keepTime", &MissionInfoUI::keepTime);
    t.Field("isCanUse", &MissionInfoUI::isCanUse);
    t.Field("showPosition", &MissionInfoUI::showPosition);
    t.Field("hidePosition", &MissionInfoUI::hidePosition);
    t.Field("SuccessImage", &MissionInfoUI::SuccessImage);
    t.Field("FailImage", &MissionInfoUI::FailImage);
    t.Field("infoText", &MissionInfoUI::infoText);
    t.Method("HideBar", &MissionInfoUI::HideBar);
    t.Method("SetShowPosition", &MissionInfoUI::SetShowPosition);
    t.Method("SetHidePosition", &MissionInfoUI::SetHidePosition);
}
