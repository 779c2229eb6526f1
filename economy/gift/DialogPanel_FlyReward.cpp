/*
 * Shows a message either as a tip with one OK button or as a yes/no question, and holds the
 * caller's actions until a button is pressed. ShowInfo waits a tenth of a second, then opens the
 * dialog, stores the actions that fit the mode and picks the look. The button handlers go through
 * Answer, which closes the dialog before running the stored action. Game time is frozen while the
 * dialog is open, and open_ keeps freezing and unfreezing in pairs.
 */
#include "economy/gift/DialogPanel_FlyReward.h"

#include "core/TimeManager.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "ui/UITween.h"

namespace {
void SetActive(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& items, bool on) {
    for (const auto& g : items) SetActive(g.get(), on);
}
}  // namespace

void DialogPanel_FlyReward::ShowInfo(std::string _info, Action _OKFunction, bool isTip, Action _WatchAdSucceedFunction,
                                     Action _NoAdFunction, Action _NoFunction) {
    // The dialog can be destroyed during the delay, so the callback holds a Ref and gives up if it
    // is gone.
    engine::Ref<DialogPanel_FlyReward> self(this);
    // The lambda is mutable because it moves the captured actions out into the dialog's fields.
    kits::Tweens::DelayedCall(0.1f, [self, text = std::move(_info), ok = std::move(_OKFunction), isTip,
                                     watched = std::move(_WatchAdSucceedFunction), noAd = std::move(_NoAdFunction),
                                     refused = std::move(_NoFunction)]() mutable {
        if (!self) return;
        DialogPanel_FlyReward& d = *self;
        engine::Log(text, &d);
        if (d.info) d.info->text = text;
        d.Open();
        // Only the actions for the chosen mode are kept; a tip drops the yes/no ones it was given,
        // and a question drops the OK one.
        if (isTip) {
            d.OKFunction = std::move(ok);
            SetActive(d.ok.get(), true);
            SetActive(d.yes.get(), false);
            SetActive(d.no.get(), false);
        } else {
            d.WatchAdSucceedFunction = std::move(watched);
            d.NoAdFunction = std::move(noAd);
            d.NoFunction = std::move(refused);
            SetActive(d.ok.get(), false);
            SetActive(d.yes.get(), true);
            SetActive(d.no.get(), true);
        }
        // The look follows from the message text, so rewording that phrase at a caller changes
        // which state appears.
        if (text.find("No Ad Available") != std::string::npos)
            d.SetNoAdTip();
        else
            d.SetHaveAdTip();
    }, true).SetTarget(this);
}

void DialogPanel_FlyReward::Open() {
    SetActive(gameObject(), true);
    UITween::SetTweenHide("DialogPanel");
    UITween::ShowTween("DialogPanel");
    // Opening a dialog that is already open must not freeze a second time, since Close unfreezes
    // once.
    if (!open_) TimeManager::FreezeTime(gameObject());
    open_ = true;
}

void DialogPanel_FlyReward::Close() {
    // Closing twice releases the freeze once.
    if (open_) TimeManager::UnFreezeTime(gameObject());
    open_ = false;
    SetActive(gameObject(), false);
}

void DialogPanel_FlyReward::OnDestroy() {
    // A dialog destroyed while open still gives its freeze back, unless the time manager has
    // already gone, as can happen at shutdown.
    if (open_ && TimeManager::UnSafeInstance()) TimeManager::UnFreezeTime(gameObject());
    open_ = false;
}

// The action is moved to a local and the field cleared before anything runs, so it cannot fire
// twice and may itself call ShowInfo to store a new one. With no action stored, the dialog just
// closes.
void DialogPanel_FlyReward::Answer(Action& stored) {
    Action run = std::move(stored);
    stored = nullptr;
    Close();
    if (run) run();
}

// Every answer closes the dialog, then runs once; an answer that asks for the dialog again opens
// it afresh a tenth of a second later.
void DialogPanel_FlyReward::OnOK() { Answer(OKFunction); }
void DialogPanel_FlyReward::OnWatchAdSucceed() { Answer(WatchAdSucceedFunction); }
void DialogPanel_FlyReward::OnNoAD() { Answer(NoAdFunction); }
void DialogPanel_FlyReward::OnNo() { Answer(NoFunction); }

void DialogPanel_FlyReward::SetNoAdTip() {
    SetAll(normalStateItems, false);
    SetAll(noadDialogStateItems, true);
    if (info) SetActive(info->gameObject(), false);
    SetActive(closeButton.get(), false);
    // The picture replaces the text when both image and sprite are set; otherwise the text hidden
    // above is brought back with the fixed no-ad message.
    if (noADImage && noADSprite) {
        noADImage->sprite = noADSprite;
    } else if (info) {
        SetActive(info->gameObject(), true);
        info->text = kNoAd;
    }
    if (noADImage) noADImage->SetNativeSize();
}

// Undoes each switch SetNoAdTip makes, because the same dialog object is reused for the next
// message.
void DialogPanel_FlyReward::SetHaveAdTip() {
    SetAll(normalStateItems, true);
    SetAll(noadDialogStateItems, false);
    if (info) SetActive(info->gameObject(), true);
    SetActive(closeButton.get(), true);
    if (noADImage && nomalSprite) {
        noADImage->sprite = nomalSprite;
        noADImage->SetNativeSize();
    }
}

void DialogPanel_FlyReward::Describe(engine::TypeBuilder<DialogPanel_FlyReward>& t) {
    t.Base<engine::Script>();
    t.Field("info", &DialogPanel_FlyReward::info);
    t.Field("ok", &DialogPanel_FlyReward::ok);
    t.Field("yes", &DialogPanel_FlyReward::yes);
    t.Field("no", &DialogPanel_FlyReward::no);
    t.Field("closeButton", &DialogPanel_FlyReward::closeButton);
    t.Field("normalStateItems", &DialogPanel_FlyReward::normalStateItems);
    t.Field("noadDialogStateItems", &DialogPanel_FlyReward::noadDialogStateItems);
    t.Field("noADImage", &DialogPanel_FlyReward::noADImage);
    t.Field("noADSprite", &DialogPanel_FlyReward::noADSprite);
    t.Field("nomalSprite", &DialogPanel_FlyReward::nomalSprite);
    t.Method("Open", &DialogPanel_FlyReward::Open);
    t.Method("Close", &DialogPanel_FlyReward::Close);
    t.Method("OnOK", &DialogPanel_FlyReward::OnOK);
    t.Method("OnWatchAdSucceed", &DialogPanel_FlyReward::OnWatchAdSucceed);
    t.Method("OnNoAD", &DialogPanel_FlyReward::OnNoAD);
    t.Method("OnNo", &DialogPanel_FlyReward::OnNo);
    t.Method("SetNoAdTip", &DialogPanel_FlyReward::SetNoAdTip);
    t.Method("SetHaveAdTip", &DialogPanel_FlyReward::SetHaveAdTip);
}
