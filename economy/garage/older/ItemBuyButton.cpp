/*
 * Draws one item as owned or locked and turns a tap into either a choice or a purchase. For an
 * owned item ChangeData posts a notification named after the item type, and the garage that
 * observes it takes the item from this button's data. For a locked one OnClick remembers the item
 * in asked_ and opens a dialog; BuyYes or WatchBuyOk then unlocks that item, and both finish in
 * Unlocked, which redraws the button and posts the same notification.
 */
#include "economy/garage/older/ItemBuyButton.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "core/sceneflow/ChangeScene.h"
#include "core/sound/SoundSetting.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {
// Alpha stays at 1, so a locked item looks darker but not see-through.
const engine::Color kHalfWhite{0.5f, 0.5f, 0.5f, 1.0f};
}

// A null item is stored but leaves the look as it was; the other methods that read data return
// early on null.
void ItemBuyButton::LoadData(std::shared_ptr<Item> ndata) {
    data = std::move(ndata);
    if (!data) return;
    if (data->isunlcok)
        SetUnLock();
    else
        SetLock();
}

void ItemBuyButton::SetUnLock() {
    if (!data) return;
    if (paintColor) {
        if (type == ItemType::paint) {
            paintColor->color = data->paintcolor;
        } else {
            // A wheel shows its own picture, while side rails share one: an icon named "w3" loads
            // "Icon/w3", a rail loads "Icon/Installed".
            const std::string icon = type == ItemType::wheel ? std::string(data->icon) : std::string("Installed");
            paintColor->sprite = engine::Resources::Load<engine::Sprite>(kIconFolder + icon);
            paintColor->SetNativeSize();
            paintColor->color = engine::Color::white();
        }
    }
    if (button) button->color = engine::Color::white();
    if (carlock && carlock->gameObject()->activeSelf()) carlock->gameObject()->SetActive(false);
}

void ItemBuyButton::SetLock() {
    if (!data) return;
    if (paintColor) {
        if (type == ItemType::paint) {
            const engine::Color c = data->paintcolor;
            // Paint has no picture to dim, so its own colour is halved: (0.8, 0.4, 0.2) becomes
            // (0.4, 0.2, 0.1), with full alpha.
            paintColor->color = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1.0f};
        } else {
            // A side rail keeps the sprite it already has while locked; only its tint changes.
            if (type == ItemType::wheel)
                paintColor->sprite = engine::Resources::Load<engine::Sprite>(kIconFolder + std::string(data->icon));
            paintColor->SetNativeSize();
            paintColor->color = kHalfWhite;
        }
    }
    if (button) button->color = kHalfWhite;
    if (carlock && !carlock->gameObject()->activeSelf()) carlock->gameObject()->SetActive(true);
    if (needmoney) needmoney->text = std::to_string(data->money.get());
}

void ItemBuyButton::OnClick() {
    SoundSetting::PlaySound("Menu_Click01");
    if (!data) return;
    if (data->isunlcok) {
        ChangeData();
        return;
    }
    // LoadData may give the button another item while the dialog is open, so the item asked about
    // is held separately.
    asked_ = data;
    const char* question = type == ItemType::paint   ? "Do you wanna unlock this paint?"
                           : type == ItemType::wheel ? "Do you wanna unlock this tyre?"
                                                     : "Do you wanna unlock this side rail?";
    WatchAdToUnlockItem::AddInfo(gameObject(), question, std::to_string(data->money.get()), "BuyYes", "WatchBuyOk");
}

void ItemBuyButton::ChangeData() {
    // These names must match the ones Garage observes.
    const char* name = type == ItemType::paint ? "ChangeColor" : type == ItemType::wheel ? "ChangeWheel" : "ChangeBoard";
    kits::NotificationCenter::DefaultCenter().PostNotification(this, name);
}

// Does nothing without an open question. If the item was unlocked in the meantime, the payment is
// skipped and the item is still put to use.
void ItemBuyButton::BuyYes() {
    if (!asked_) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    if (!asked_->isunlcok) {
        if (user->money < asked_->money) {
            InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "OnClick");
            return;
        }
        // The transaction ends with this block, before Unlocked tells the garage.
        engine::PrefsTransaction purchase;  // the coins and the item are stored together
        user->money -= asked_->money;
        asked_->isunlcok = true;
    }
    Unlocked();
}

// The video stands in for the price, so no coins are checked or taken.
void ItemBuyButton::WatchBuyOk() {
    if (!asked_) return;
    asked_->isunlcok = true;
    Unlocked();
}

void ItemBuyButton::Unlocked() {
    // Cleared first, so a second answer to the same question finds nothing to unlock.
    asked_.reset();
    SetUnLock();
    ChangeData();
    SoundSetting::PlaySound("Buy");
}

void ItemBuyButton::GoShop() { ChangeScene::StartChange("Shop", 2); }

void ItemBuyButton::Describe(engine::TypeBuilder<ItemBuyButton>& t) {
    t.Base<engine::Script>();
    t.Field("paintColor", &ItemBuyButton::paintColor);
    t.Field("button", &ItemBuyButton::button);
    t.Field("carlock", &ItemBuyButton::carlock);
    t.Field("needmoney", &ItemBuyButton::needmoney);
    t.Field("type", &ItemBuyButton::type);
    t.Field("itemType", &ItemBuyButton::type);  // "type" names the component in templates
    t.Method("SetUnLock", &ItemBuyButton::SetUnLock);
    t.Method("SetLock", &ItemBuyButton::SetLock);
    t.Method("OnClick", &ItemBuyButton::OnClick);
    t.Method("ChangeData", &ItemBuyButton::ChangeData);
    t.Method("BuyYes", &ItemBuyButton::BuyYes);
    t.Method("WatchBuyOk", &ItemBuyButton::WatchBuyOk);
    t.Method("GoShop", &ItemBuyButton::GoShop);
}
