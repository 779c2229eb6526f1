/*
 * Runs a map button that finds its record by key and can unlock it with coins or, for some maps,
 * by a watched video. Both ways end in SuccessFullyUpgradeCars, which stores the unlock, makes the
 * map current, redraws the button and posts FreashSceneChoose. The listening buttons answer by
 * updating their outlines, and the chosen one, if unlocked, also sets the pager's page. Picture,
 * shown name and the no-money text come from the global SceneButton, written with a leading ::
 * because the plain name means this class inside ozm.
 */
#include "levels/selection/ozm/SceneButton.h"

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/SceneData.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/SceneButton.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/paging/SelectType1.h"
#include "ui/panels/WidgetManager.h"

namespace ozm {

void SceneButton::Awake() {
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreashSceneChoose");
    if (!WatchADsReward) return;
    // The reward button keeps these callbacks and may run them later, so they hold a Ref and test
    // it first.
    engine::Ref<SceneButton> self(this);
    WatchADsReward->finishWatchAdAction = [self] {
        if (self) self->SuccessFullyUpgradeCars();
    };
    WatchADsReward->availableActionButton = [self](RewardWatchAdButton* adButton) {
        if (self) self->OnClickWatchVideo(adButton);
    };
}

void SceneButton::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

bool SceneButton::Unlocked() const {
    return data && data->isunlcok.get();
}

void SceneButton::LoadData(const std::string& key) {
    // An unknown key leaves data null, and the choosing, buying and video methods then do nothing.
    data = GameDataExtensions::TryGetCustom<SceneData>(key);
    if (!data) {
        engine::LogWarning("No map record " + key + " for " + gameObject()->name, this);
        return;
    }
    if (view) view->sprite = ::SceneButton::Picture(*data);
    if (needCoin) needCoin->text = std::to_string(data->money.get());
    if (sceneName) sceneName->text = ::SceneButton::ShownName(*data);
    const bool unlocked = Unlocked();
    if (view) view->color = unlocked ? engine::Color::white() : engine::Color::white() * 0.5f;
    if (lockImage) lockImage->gameObject()->SetActive(!unlocked);
    if (buyButton) buyButton->SetActive(!unlocked);
    // The video is offered only while the map is locked and its usd value equals kWatchAdUnlock;
    // other locked maps show just the buy button.
    if (WatchADsReward) WatchADsReward->gameObject()->SetActive(!unlocked && data->usd.get() == kWatchAdUnlock);
    // The offers sit beside the button, so its own moves and scaling leave them in place.
    engine::Transform* parent = transform()->parent();
    // LoadData runs again after an unlock, so the parent test keeps an offer that has already been
    // moved from being moved twice.
    if (buyButton && buyButton->transform()->parent() != parent) buyButton->transform()->SetParent(parent, true);
    if (WatchADsReward && WatchADsReward->transform()->parent() != parent)
        WatchADsReward->transform()->SetParent(parent, true);
}

// Only starts the video. The unlock itself comes through finishWatchAdAction, set in Awake.
void SceneButton::OnClickWatchVideo(RewardWatchAdButton* adButton) {
    if (!data || Unlocked()) return;  // an unlocked map asks for no video
    RewardVideo::Watch(adButton);
}

void SceneButton::SuccessFullyUpgradeCars() {
    if (!data || Unlocked()) return;  // a second reward or purchase unlocks nothing more
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    {
        // The inner block closes this transaction before the redraw, sound and notification. When
        // BuyYes is the caller, its own transaction is still open around this one. Without a user
        // the map is unlocked but not chosen.
        engine::PrefsTransaction unlock;
        data->isunlcok = true;
        if (user) user->nowScene = data->Key();
    }
    // Now that the record is unlocked, this pass removes the lock and hides both offers.
    LoadData(data->Key());
    SoundSetting::PlaySound("Buy");
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashSceneChoose");
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    const bool chosen = user && user->nowScene.get() == data->Key();
    if (outLine) outLine->gameObject()->SetActive(chosen);
    // A chosen map that is still locked gets its outline but does not move the pager.
    if (chosen && Unlocked() && levelSelct) levelSelct->nowPage = mapNumber;
}

void SceneButton::OnClick() {
    // Unlocked is false without a record, so this test also covers the use of data below.
    if (!Unlocked()) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    user->nowScene = data->Key();
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashSceneChoose");
}

// Asks first: the dialog is given the method name "BuyYes" as its answer, and no coins move here.
void SceneButton::OnBuy() {
    if (!data || Unlocked()) return;
    InfoWindowsCtrl::AddInfo(gameObject(), kAskUnlock, "BuyYes", false, "");
}

void SceneButton::BuyYes() {
    // Tested again because the answer comes later, and the map may have been unlocked by a video
    // in the meantime.
    if (!data || Unlocked()) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    // A balance equal to the price passes: 1200 coins for a map at 1000 leaves 200, and 1000
    // leaves 0.
    if (user->money.get() < data->money.get()) {
        InfoWindowsCtrl::AddInfo(gameObject(), ::SceneButton::kNotEnoughMoney, "GoShop", false, "");
        return;
    }
    // The coins and the map are stored together.
    engine::PrefsTransaction purchase;
    // SuccessFullyUpgradeCars returns early only for a missing or unlocked record. Both were ruled
    // out above, so the coins are not taken without the unlock.
    user->money -= data->money.get();
    SuccessFullyUpgradeCars();
}

void SceneButton::GoShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, false, false, false, true);
}

// The names handed over as text, "FreashSceneChoose", "BuyYes" and "GoShop", are registered here
// and must stay equal to those strings.
void SceneButton::Describe(engine::TypeBuilder<SceneButton>& t) {
    t.Base<SDKComponent>();
    t.Field("sceneName", &SceneButton::sceneName);
    t.Field("needCoin", &SceneButton::needCoin);
    t.Field("view", &SceneButton::view);
    t.Field("lockImage", &SceneButton::lockImage);
    t.Field("outLine", &SceneButton::outLine);
    t.Field("buyButton", &SceneButton::buyButton);
    t.Field("WatchADsReward", &SceneButton::WatchADsReward);
    t.Field("levelSelct", &SceneButton::levelSelct);
    t.Field("mapNumber", &SceneButton::mapNumber);
    t.Method("LoadData", &SceneButton::LoadData);
    t.Method("OnClickWatchVideo", &SceneButton::OnClickWatchVideo);
    t.Method("SuccessFullyUpgradeCars", &SceneButton::SuccessFullyUpgradeCars);
    t.Method("FreashSceneChoose", &SceneButton::FreashSceneChoose);
    t.Method("OnClick", &SceneButton::OnClick);
    t.Method("OnBuy", &SceneButton::OnBuy);
    t.Method("BuyYes", &SceneButton::BuyYes);
    t.Method("GoShop", &SceneButton::GoShop);
}

}  // namespace ozm
