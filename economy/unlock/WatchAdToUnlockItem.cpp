/*
 * Runs the one shared popup that asks about an item and sends the chosen answer back as a message
 * to the asking object. AddInfo fills the popup and marks it open. OnBuy answers at once and
 * closes, while OnWatchAd copies the target and answer aside, starts a video and leaves the popup
 * open until OnRewardAdCompleted answers from those copies. Showing and hiding go through the
 * named tween, but open_ is the state the handlers check.
 */
#include "economy/unlock/WatchAdToUnlockItem.h"

#include "economy/rewards/RewardVideo.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ui/UITween.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {
// An unset target or an empty method name sends nothing, so a popup opened with an empty `buy`
// just closes on OnBuy.
void Answer(const engine::Ref<engine::GameObject>& target, const std::string& method) {
    if (target && !method.empty()) target->SendMessage(method);
}
}  // namespace

WatchAdToUnlockItem* WatchAdToUnlockItem::AddInfo(engine::GameObject* target, std::string_view infoText,
                                                  std::string_view itemtext, std::string_view buy,
                                                  std::string_view watchad) {
    if (sington) {
        UITween::SetTweenTarget(kTweenName);
    } else {
        sington = engine::FindObjectOfType<WatchAdToUnlockItem>();
        if (!sington) {
            engine::LogError("No unlock popup in the scene to ask about " + std::string(itemtext));
            return nullptr;
        }
    }
    WatchAdToUnlockItem* popup = sington.get();
    // The first-use path above starts no tween, so a popup hidden at scale 0 becomes visible
    // through this line.
    popup->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(popup->transform())) rect->SetAnchoredPosition({0, 0});
    if (popup->info) popup->info->text = std::string(infoText);
    if (popup->itembuyText) popup->itembuyText->text = std::string(itemtext);
    popup->messTarget = target;
    popup->buyFunction = std::string(buy);
    popup->watchadFunction = std::string(watchad);
    popup->open_ = true;
    return popup;
}

void WatchAdToUnlockItem::CloseInfo() {
    if (sington) sington->Close();
}

// Close leaves messTarget set, so open_ has to be tested as well as the target.
bool WatchAdToUnlockItem::IsAsking(const engine::GameObject* target) {
    return sington && sington->open_ && target && sington->messTarget.get() == target;
}

void WatchAdToUnlockItem::Close() {
    // Cleared before the hiding tween starts, so another press on a button of the closing popup
    // does nothing.
    open_ = false;
    UITween::SetTweenHide(kTweenName);
}

void WatchAdToUnlockItem::OnBuy() {
    if (!open_) return;
    Answer(messTarget, buyFunction);
    Close();
}

void WatchAdToUnlockItem::OnWatchAd() {
    // An empty watchadFunction means the asker takes no video, so none is started.
    if (!open_ || watchadFunction.empty()) return;
    if (!RewardVideo::IsReady()) {
        InfoWindowsCtrl::AddInfo(gameObject(), kNoAd, "", true, "");
        return;
    }
    // The guard and both copies are set before Watch, so a reward arriving during that call
    // already finds them.
    show_.Open();
    videoTarget_ = messTarget;
    videoAnswer_ = watchadFunction;
    RewardVideo::Watch(this);
}

void WatchAdToUnlockItem::OnRewardAdCompleted() {
    if (!show_.Take()) {
        engine::LogWarning("WatchAdToUnlockItem: a reward with no video asked for, or a second one, is not paid", this);
        return;
    }
    // What the asking cell unlocks for the video is stored together.
    engine::PrefsTransaction unlock;
    Answer(videoTarget_, videoAnswer_);
    Close();
}

void WatchAdToUnlockItem::Update() {
    // Read each update, so the button's picture follows a video becoming ready while the popup is
    // up.
    if (buttonimage) buttonimage->sprite = RewardVideo::IsReady() ? havead : noad;
}

void WatchAdToUnlockItem::Describe(engine::TypeBuilder<WatchAdToUnlockItem>& t) {
    t.Base<SDKComponent>();
    t.Field("info", &WatchAdToUnlockItem::info);
    t.Field("itembuyText", &WatchAdToUnlockItem::itembuyText);
    t.Field("messTarget", &WatchAdToUnlockItem::messTarget);
    t.Field("buyFunction", &WatchAdToUnlockItem::buyFunction);
    t.Field("watchadFunction", &WatchAdToUnlockItem::watchadFunction);
    t.Field("buttonimage", &WatchAdToUnlockItem::buttonimage);
    t.Field("havead", &WatchAdToUnlockItem::havead);
    t.Field("noad", &WatchAdToUnlockItem::noad);
    t.Method("Close", &WatchAdToUnlockItem::Close);
    t.Method("OnBuy", &WatchAdToUnlockItem::OnBuy);
    t.Method("OnWatchAd", &WatchAdToUnlockItem::OnWatchAd);
}
