#pragma once
// The unlock widget of one locked thing (a car, a map, a mode, an unlock-all offer): it shows the
// ways the thing's unlock kind allows (coins with a price, a rewarded video, a gift), as buttons
// while the thing is locked and as a masked look once it is owned, runs the chosen way and calls
// the owner back. A coin purchase takes the coins and runs the owner's success callbacks in one
// stored-settings transaction, so the coins and what they bought are stored together before any
// animation starts. A thing already owned, or a way its kind does not allow, is never paid for.
//
// ToggleOjectActive switches objects to a wanted state only where their own state differs, so
// callers can run it every frame without re-activating (and re-waking) what is already right;
// missing objects and lists are skipped.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/IRecordProperties.h"
#include "core/records/UnlockType.h"
#include "core/records/UnlockTypeKeys.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/SDKComponent.h"

namespace engine {
class Text;
}

// A price and an unlock kind set in the scene (the mode buttons carry one).
struct UnlockItemData {
    int money = 0;
    UnlockTypeKeys unlockType = UnlockTypeKeys::None;

    static void Describe(engine::TypeBuilder<UnlockItemData>& t);
};

class UnlockTypePanel : public SDKComponent {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view kNotEnoughCoins = "Not enough cash!\nDo you want to buy some?";
    static constexpr std::string_view kNoAd = "No Ad Available!\nPlease check your internet connection";

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;
    Action successCallback;
    Action successCallbackAfterFirstpurchase;
    engine::Event successAdditionAction;
    engine::Ref<engine::GameObject> unlockTypesRoot, unlockTypeMaskRoot;
    engine::Ref<engine::Text> coinPriceText;
    engine::Ref<engine::GameObject> coinUnlockRoot, coinUnlockMaskRoot;
    engine::Ref<engine::GameObject> watchUnlockRoot, watchUnlockMaskRoot;
    engine::Ref<engine::GameObject> giftUnlockRoot, giftUnlockMaskRoot;
    Action coinClickAnalyticsAction, coinSuccessAnalyticsAction;
    Action watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;

    // ---- set-up by the owner ----
    void SetUnlockData(const UnlockItemData& data, bool availableFlag, Action unlockSuccessCallback);
    void SetUnlockData(std::string_view unlockType, bool availableFlag, int price, Action unlockSuccessCallback);
    // A record with an owned flag, a price and an unlock-kind reference (Car, SceneData).
    template <class T>
    void SetUnlockData(const std::shared_ptr<T>& record, Action unlockSuccessCallback) {
        if (!record) return;
        const std::shared_ptr<UnlockType> kind = record->GetUnlockType();
        SetUnlockData(kind ? kind->Key() : std::string(), !record->GetIsunlcok(), record->GetMoney(),
                      std::move(unlockSuccessCallback));
    }
    void SetUnlockSuccessCallback(Action unlockSuccessCallback, Action callbackAfterFirstpurchase);
    void SetUnlockType(std::string_view unlockType, bool availableFlag);
    void SetUnlockAnalyticsAction(std::string_view keyword);
    void SetUnlockAnalyticsAction(Action coinClick, Action coinSuccess, Action watchClick, Action watchSuccess);
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void UpdateCoinPriceText();
    // Whether the thing can still be bought; false once it is owned. Offers keep it in step with
    // their records, since they give the panel no unlock data.
    void SetPurchasable(bool flag) { available_ = flag; }
    bool purchasable() const { return available_; }

    // ---- the ways ----
    void UnLockByCashBuy();
    void UnLockByWatchAd();
    void OnRewardAdCompleted() override;
    void UnLockByOnGift();
    void UnlockSuccess();
    void ShowNoEnoughCoinsDialog();
    void GoShop();
    void ShowNoAdDialog();

    // ---- helpers ----
    static bool UnlockTypeAvailable(std::string_view unlockType, UnlockTypeKeys kind);
    static bool UnlockTypeAvailable(const std::shared_ptr<UnlockType>& record, UnlockTypeKeys kind);
    static bool CoinUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeKeys::Coin); }
    static bool WatchUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeKeys::WatchAd); }
    static bool GiftUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeKeys::Gift); }
    static bool OnlyUnlockTypeAvailable(std::string_view unlockType, UnlockTypeKeys kind);
    static bool OnlyCoinUnlockAvailable(std::string_view t) { return OnlyUnlockTypeAvailable(t, UnlockTypeKeys::Coin); }
    static bool OnlyWatchUnlockAvailable(std::string_view t) {
        return OnlyUnlockTypeAvailable(t, UnlockTypeKeys::WatchAd);
    }
    static bool OnlyGiftUnlockAvailable(std::string_view t) { return OnlyUnlockTypeAvailable(t, UnlockTypeKeys::Gift); }

    static void ToggleOjectActive(engine::GameObject* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* items, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
        ToggleOjectActive(&items, flag);
    }
    static void ToggleOjectActive(bool flag, const std::vector<engine::GameObject*>& items);
    static void ToggleOjectActive(engine::Component* item, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::Component>>& items, bool flag);
    static void InvokeAction(const Action& action) {
        if (action) action();
    }

    static void Describe(engine::TypeBuilder<UnlockTypePanel>& t);

private:
    std::string kind_;
    bool available_ = true;
    bool videoPending_ = false;  // a video of ours was started and has not paid yet
};
