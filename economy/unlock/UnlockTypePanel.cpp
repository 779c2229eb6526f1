/*
 * Runs one unlock offer: it shows the ways to pay, takes coins or waits for a rewarded video, then
 * calls the owner's callback. The setters store price, kind, availability and callbacks. A tap
 * enters through UnLockByCashBuy or UnLockByWatchAd, which check the stored kind and availability;
 * the video way continues in OnRewardAdCompleted. Both end in UnlockSuccess while a
 * PrefsTransaction is open. The panel doesn't mark the item as owned, so the callback must be set
 * before a tap and do that itself.
 */
#include "economy/unlock/UnlockTypePanel.h"

#include <exception>
#include <string>

#include "core/Main.h"
#include "core/helpers/ExtensityMethod.h"
#include "core/records/UserData.h"
#include "economy/rewards/RewardVideo.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "services/AnalyticsEvent.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/panels/WidgetManager.h"

namespace {
std::string At() {
    return std::to_string(engine::Time::time);
}
}  // namespace

// ---- set-up ----

void UnlockTypePanel::SetUnlockData(const UnlockItemData& data, bool availableFlag, Action unlockSuccessCallback) {
    SetUnlockData(UnlockTypeKeyName(data.unlockType), availableFlag, data.money, std::move(unlockSuccessCallback));
}

void UnlockTypePanel::SetUnlockData(std::string_view unlockType, bool availableFlag, int price,
                                    Action unlockSuccessCallback) {
    // The price must be set before SetUnlockType, which writes it into the price label.
    coin = price;
    successCallback = std::move(unlockSuccessCallback);
    // Cleared so that a panel reused for another item doesn't run the follow-up of the previous
    // one.
    successCallbackAfterFirstpurchase = nullptr;
    SetUnlockType(unlockType, availableFlag);
}

void UnlockTypePanel::SetUnlockSuccessCallback(Action unlockSuccessCallback, Action callbackAfterFirstpurchase) {
    successCallback = std::move(unlockSuccessCallback);
    successCallbackAfterFirstpurchase = std::move(callbackAfterFirstpurchase);
}

void UnlockTypePanel::SetUnlockType(std::string_view unlockType, bool availableFlag) {
    // Kept for the tap handlers, which decide by these two values and not by which objects are
    // visible.
    kind_ = std::string(unlockType);
    available_ = availableFlag;
    ToggleOjectActive(unlockTypesRoot.get(), availableFlag);
    ToggleOjectActive(unlockTypeMaskRoot.get(), !availableFlag);
    const bool c = CoinUnlockAvailable(unlockType);
    if (c) UpdateCoinPriceText();
    // A way the kind offers shows its button or its mask, depending on availability; a way it
    // doesn't offer shows neither.
    ToggleOjectActive(coinUnlockRoot.get(), availableFlag && c);
    ToggleOjectActive(coinUnlockMaskRoot.get(), c && !availableFlag);
    const bool w = WatchUnlockAvailable(unlockType);
    ToggleOjectActive(watchUnlockRoot.get(), availableFlag && w);
    ToggleOjectActive(watchUnlockMaskRoot.get(), !availableFlag && w);
    const bool g = GiftUnlockAvailable(unlockType);
    ToggleOjectActive(giftUnlockRoot.get(), availableFlag && g);
    ToggleOjectActive(giftUnlockMaskRoot.get(), !availableFlag && g);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(std::string_view keyword) {
    analyticsKeyWord = std::string(keyword);
    // An empty keyword switches reporting off by clearing the four actions.
    if (keyword.empty()) {
        SetUnlockAnalyticsAction(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // The actions run long after this call, so they hold their own copy of the text and not the
    // caller's view.
    const std::string k(keyword);
    SetUnlockAnalyticsAction([k] { AnalyticsEvent::LogUnlockItemClickEvent(k, "", "ByCoins"); },
                             [k] { AnalyticsEvent::LogUnlockItemSuccessEvent(k, "", "ByCoins"); },
                             [k] { AnalyticsEvent::LogUnlockItemClickEvent(k, "", "ByWatch Ad"); },
                             [k] { AnalyticsEvent::LogUnlockItemSuccessEvent(k, "", "ByWatch Ad"); });
}

void UnlockTypePanel::SetUnlockAnalyticsAction(Action coinClick, Action coinSuccess, Action watchClick,
                                               Action watchSuccess) {
    coinClickAnalyticsAction = std::move(coinClick);
    coinSuccessAnalyticsAction = std::move(coinSuccess);
    watchAdClickAnalyticsAction = std::move(watchClick);
    watchAdSuccessAnalyticsAction = std::move(watchSuccess);
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (coinPriceText) coinPriceText->text = ExtensityMethod::ToSeparatedNumber(std::to_string(coin), 3, ",");
}

// ---- the ways ----

void UnlockTypePanel::UnLockByCashBuy() {
    if (showDubugLog) engine::Log("UnLockByCashBuy : " + At(), this);
    // The click is reported before the checks below, so refused taps count too. A failing report
    // is logged and doesn't stop the purchase.
    try {
        InvokeAction(coinClickAnalyticsAction);
    } catch (const std::exception& e) {
        engine::LogError(std::string("Invoke Click Action Error:") + e.what(), this);
    }
    // A second tap after the unlock, or a way the kind does not offer, must not take coins.
    if (!available_ || !CoinUnlockAvailable(kind_)) {
        engine::LogWarning("UnLockByCashBuy: nothing to buy here", this);
        return;
    }
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    // An exact amount is enough: 500 coins buy an item priced 500 and leave 0.
    if (user->money < coin) {
        ShowNoEnoughCoinsDialog();
        return;
    }
    // The coins and what they bought are stored together.
    engine::PrefsTransaction purchase;
    user->money -= coin;
    InvokeAction(coinSuccessAnalyticsAction);
    // Called while the transaction is still in scope, so that what the success callback stores
    // belongs to the same purchase as the coins.
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    if (showDubugLog) engine::Log("UnLockByWatchAd : " + At(), this);
    try {
        InvokeAction(watchAdClickAnalyticsAction);
    } catch (const std::exception& e) {
        engine::LogError(std::string("Invoke Click Action Error:") + e.what(), this);
    }
    if (!available_ || !WatchUnlockAvailable(kind_)) {
        engine::LogWarning("UnLockByWatchAd: nothing to unlock here", this);
        return;
    }
    if (RewardVideo::IsReady()) {
        // Set before Watch, so that a completion reported during that call already finds it.
        videoPending_ = true;
        RewardVideo::Watch(this);
    } else {
        ShowNoAdDialog();
    }
}

void UnlockTypePanel::OnRewardAdCompleted() {
    // One video pays one unlock; a repeated report, or one for a thing owned meanwhile, pays none.
    if (!videoPending_ || !available_) return;
    // Cleared before the callbacks run, so that a repeated report arriving from within them is
    // turned away.
    videoPending_ = false;
    engine::PrefsTransaction unlock;
    InvokeAction(watchAdSuccessAnalyticsAction);
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByOnGift() {
    if (showDubugLog) engine::Log("UnLockByOnGift : " + At(), this);
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog)
        engine::LogError(gameObject()->name + " Unlock Type Panel Unlock Success : --> Time :" + At(), this);
    // Set before the callback, which may offer a new item on this panel through SetUnlockData;
    // setting it afterwards would block that new offer.
    available_ = false;
    if (successCallback)
        successCallback();
    else
        engine::LogError("Success Callback is null", this);
    // The unlock is already done here, so a failing listener is logged and the last callback still
    // runs.
    try {
        successAdditionAction.Invoke();
    } catch (const std::exception& e) {
        engine::LogError(std::string("Unlock success listeners failed: ") + e.what(), this);
    }
    // Read after the main callback has run, so a SetUnlockData or SetUnlockSuccessCallback made
    // inside it decides what is called here.
    InvokeAction(successCallbackAfterFirstpurchase);
}

void UnlockTypePanel::ShowNoEnoughCoinsDialog() {
    // The dialog gets this object and the method name "GoShop", which Describe registers; keep the
    // two spellings alike.
    InfoWindowsCtrl::AddInfo(gameObject(), kNotEnoughCoins, "GoShop", false, "");
}

void UnlockTypePanel::GoShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, true, false, false, true);
}

void UnlockTypePanel::ShowNoAdDialog() {
    InfoWindowsCtrl::AddInfo(gameObject(), kNoAd, "", true, "");
}

// ---- helpers ----

bool UnlockTypePanel::UnlockTypeAvailable(std::string_view unlockType, UnlockTypeKeys kind) {
    // An empty text offers every kind. Otherwise the key name only has to occur in it, so one text
    // can hold several key names and offer each of those ways.
    return unlockType.empty() || unlockType.find(UnlockTypeKeyName(kind)) != std::string_view::npos;
}

// A missing record counts as empty text and therefore offers every kind.
bool UnlockTypePanel::UnlockTypeAvailable(const std::shared_ptr<UnlockType>& record, UnlockTypeKeys kind) {
    return UnlockTypeAvailable(record ? std::string_view(record->Key()) : std::string_view(), kind);
}

// Here the text must equal the key name exactly, so a text that combines several ways matches none
// of them.
bool UnlockTypePanel::OnlyUnlockTypeAvailable(std::string_view unlockType, UnlockTypeKeys kind) {
    return unlockType == UnlockTypeKeyName(kind);
}

void UnlockTypePanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
    // SetActive is skipped when the object's own flag already has the wanted value, so repeated
    // refreshes don't switch it again.
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items,
                                        bool flag) {
    if (!items) return;
    // A copy: activation can run code that edits the list.
    for (const auto& item : std::vector<engine::Ref<engine::GameObject>>(*items))
        ToggleOjectActive(item.get(), flag);
}

void UnlockTypePanel::ToggleOjectActive(bool flag, const std::vector<engine::GameObject*>& items) {
    // Turned into Refs so that the list overload can do the work, with its copy and its null
    // checks.
    std::vector<engine::Ref<engine::GameObject>> alive(items.begin(), items.end());
    ToggleOjectActive(&alive, flag);
}

void UnlockTypePanel::ToggleOjectActive(engine::Component* item, bool flag) {
    // Switches the whole object that holds the component, including whatever else sits on it.
    if (item) ToggleOjectActive(item->gameObject(), flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::Component>>& items, bool flag) {
    // Copied like the object list above, since switching an object can run code that changes the
    // caller's list.
    for (const auto& item : std::vector<engine::Ref<engine::Component>>(items))
        ToggleOjectActive(item.get(), flag);
}

void UnlockItemData::Describe(engine::TypeBuilder<UnlockItemData>& t) {
    t.Field("money", &UnlockItemData::money);
    t.Field("unlockType", &UnlockItemData::unlockType);
}

// The callbacks, the analytics actions, the kind and the availability aren't registered here; they
// come from the setters, so an owner has to supply them at run time.
void UnlockTypePanel::Describe(engine::TypeBuilder<UnlockTypePanel>& t) {
    t.Base<SDKComponent>();
    t.Field("showDubugLog", &UnlockTypePanel::showDubugLog);
    t.Field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord);
    t.Field("coin", &UnlockTypePanel::coin);
    t.Field("successAdditionAction", &UnlockTypePanel::successAdditionAction);
    t.Field("unlockTypesRoot", &UnlockTypePanel::unlockTypesRoot);
    t.Field("unlockTypeMaskRoot", &UnlockTypePanel::unlockTypeMaskRoot);
    t.Field("coinPriceText", &UnlockTypePanel::coinPriceText);
    t.Field("coinUnlockRoot", &UnlockTypePanel::coinUnlockRoot);
    t.Field("coinUnlockMaskRoot", &UnlockTypePanel::coinUnlockMaskRoot);
    t.Field("watchUnlockRoot", &UnlockTypePanel::watchUnlockRoot);
    t.Field("watchUnlockMaskRoot", &UnlockTypePanel::watchUnlockMaskRoot);
    t.Field("giftUnlockRoot", &UnlockTypePanel::giftUnlockRoot);
    t.Field("giftUnlockMaskRoot", &UnlockTypePanel::giftUnlockMaskRoot);
    t.Method("UnLockByCashBuy", &UnlockTypePanel::UnLockByCashBuy);
    t.Method("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd);
    t.Method("UnLockByOnGift", &UnlockTypePanel::UnLockByOnGift);
    t.Method("UnlockSuccess", &UnlockTypePanel::UnlockSuccess);
    t.Method("GoShop", &UnlockTypePanel::GoShop);
    t.Method("UpdatePriceTexts", &UnlockTypePanel::UpdatePriceTexts);
}
