/*
 * Shows one map record on a button and lets the player choose, enter or buy that map. A click or
 * an unlock writes the record's key to the user's nowScene and posts FreashSceneChoose; each
 * listening button then compares that key with its own. The button that matches posts FreashInfo,
 * gives its record to the unlock panel and sets the lock button. Coins go through BuyYes, which
 * ends in UnlockSceneSuccess, the same method the unlock panel calls back.
 */
#include "levels/selection/SceneButton.h"

#include <algorithm>
#include <cctype>

#include "core/Main.h"
#include "core/records/SceneData.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/selection/LevelAndScenePanelControl.h"
#include "levels/selection/SceneSelect.h"
#include "ui/UITween.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/panels/WidgetManager.h"

void SceneButton::Awake() {
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreashSceneChoose");
}

void SceneButton::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

// A button without a record counts as locked.
bool SceneButton::Unlocked() const {
    return data && data->isunlcok.get();
}

std::shared_ptr<engine::Sprite> SceneButton::Picture(const SceneData& record) {
    return engine::Resources::Load<engine::Sprite>(std::string(kPictureFolder) + record.viewImage.get());
}

std::string SceneButton::ShownName(const SceneData& record) {
    std::string name = record.sceneShowName.get();
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

void SceneButton::LoadData(const std::shared_ptr<SceneData>& record) {
    // Hidden even when the record is null; FreashSceneChoose turns it on again for a chosen,
    // unlocked map.
    if (tapToEnter) tapToEnter->SetActive(false);
    data = record;
    if (!data) return;
    if (view) view->sprite = Picture(*data);
    if (sceneName) sceneName->text = ShownName(*data);
    const bool unlocked = Unlocked();
    if (view) view->color = unlocked ? engine::Color::white() : engine::Color::white() * 0.5f;
    if (lockImage) lockImage->gameObject()->SetActive(!unlocked);
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    Main* main = Main::Sington();
    const bool chosen = main && main->GetUserData() && main->GetUserData()->nowScene.get() == data->Key();
    if (!chosen) {
        if (outLine) outLine->gameObject()->SetActive(false);
        if (tapToEnter) tapToEnter->SetActive(false);
        return;
    }
    if (outLine) outLine->gameObject()->SetActive(true);
    // SceneSelect takes the sender of this notification as its current button, so it must come
    // from the chosen one alone.
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashInfo");
    if (tapToEnter) tapToEnter->SetActive(Unlocked());
    // The chosen map's unlock ways (its record's kinds and price) are offered by the unlock panel.
    if (unlockPanel) {
        // The panel may call back long after this, so the callback holds a Ref and tests it.
        engine::Ref<SceneButton> self(this);
        unlockPanel->SetUnlockData(data, [self] {
            if (self) self->UnlockSceneSuccess();
        });
    }
    // The buttons share this one widget. Those not chosen have returned above, so the chosen map
    // alone decides whether it shows.
    if (Unlocked())
        UITween::HideTween("LockMapButton");
    else
        UITween::ShowTween("LockMapButton");
}

void SceneButton::OnClick() {
    if (!data) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    // Tested before nowScene is written below; the other way round, the first tap on an unlocked
    // map would already open its levels.
    if (Unlocked() && user->nowScene.get() == data->Key())
        if (LevelAndScenePanelControl* panel = LevelAndScenePanelControl::instance()) panel->Show();
    user->nowScene = data->Key();
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashSceneChoose");
}

void SceneButton::BuyYes() {
    if (!data || Unlocked()) return;  // an unlocked map is never paid for again
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    // Having exactly the price is enough: 500 coins for a map at 500 leaves 0.
    if (user->money.get() < data->money.get()) {
        InfoWindowsCtrl::AddInfo(gameObject(), kNotEnoughMoney, "GoShop", false, "");
        return;
    }
    // The coins and the map they bought are stored together.
    engine::PrefsTransaction purchase;
    // The transaction lasts until this method returns, so it also spans the nowScene change made
    // in UnlockSceneSuccess.
    user->money -= data->money.get();
    UnlockSceneSuccess();
}

void SceneButton::GoShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, true, false, false, true);
}

// Takes no money itself; payment is settled before it is called. It also makes the new map the
// current one.
void SceneButton::UnlockSceneSuccess() {
    if (!data) return;
    data->isunlcok = true;
    if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData()) user->nowScene = data->Key();
    // LoadData redraws the button as unlocked but hides tapToEnter, so the notification has to
    // come after it to show that again.
    LoadData(data);
    SoundSetting::PlaySound("Buy");
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashSceneChoose");
    // The unlock-all offer depends on which maps are still locked, so it is handed the records
    // anew.
    if (SceneSelect::single) SceneSelect::single->FreshUnlockAllItem();
}

void SceneButton::Describe(engine::TypeBuilder<SceneButton>& t) {
    t.Base<SDKComponent>();
    t.Field("sceneName", &SceneButton::sceneName);
    t.Field("view", &SceneButton::view);
    t.Field("lockImage", &SceneButton::lockImage);
    t.Field("outLine", &SceneButton::outLine);
    t.Field("unlockPanel", &SceneButton::unlockPanel);
    t.Field("tapToEnter", &SceneButton::tapToEnter);
    t.Method("OnClick", &SceneButton::OnClick);
    t.Method("OnBuy", &SceneButton::OnBuy);
    t.Method("BuyYes", &SceneButton::BuyYes);
    t.Method("GoShop", &SceneButton::GoShop);
    t.Method("FreashSceneChoose", &SceneButton::FreashSceneChoose);
    t.Method("UnlockSceneSuccess", &SceneButton::UnlockSceneSuccess);
}
