/*
 * Draws a paint or wheel cell, applies its item through a notification and carries out the unlock
 * the player agrees to. OnClick remembers the item in asked_ and opens the popup, whose answers
 * come back through BuyYes or WatchBuyOk; both end in Unlocked, which clears asked_ and applies
 * the item. The shown item, the asked item and the last applied item are held separately, since
 * they can differ once the cell is reused.
 */
#include "economy/garage/lists/CarItemsView.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "economy/garage/Garage.h"
#include "economy/garage/lists/CellTap.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "kits/notify/NotificationCenter.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/panels/WidgetManager.h"

void CarItemsView::SetData(std::shared_ptr<Item> item) {
    data = std::move(item);
    RefreshCellView();
}

void CarItemsView::SetLock(bool isLock) {
    if (lockObj && lockObj->activeSelf() != isLock) lockObj->SetActive(isLock);
}

void CarItemsView::RefreshCellView() {
    if (!data) return;
    SetLock(!data->isunlcok);
    if (!view) return;
    // A paint has only a tint to show, so it returns before the icon is loaded.
    if (type == ItemType::paint) {
        view->color = data->paintcolor;
        return;
    }
    view->sprite = engine::Resources::Load<engine::Sprite>(kIconFolder + std::string(data->icon));
    view->SetNativeSize();
    view->transform()->SetLocalScale(engine::Vector3::one());
}

void CarItemsView::OnClick_Jump() {
    _number = number;
    engine::Ref<CarItemsView> self(this);
    CenterTappedCell(*this, [self] {
        if (self) self->JumpOver();
    });
}

void CarItemsView::JumpOver() {
    if (!garage) return;
    if (type == ItemType::paint)
        garage->PaintDragEnd(_number);
    else
        garage->WheelDragEnd(_number);
}

void CarItemsView::OnClick() {
    if (!data) return;
    if (data->isunlcok) {
        WatchAdToUnlockItem::CloseInfo();
    } else {
        asked_ = data;
        askedType_ = type;
        // The last two strings name methods of this class and must match the names registered in
        // Describe.
        WatchAdToUnlockItem::AddInfo(gameObject(), type == ItemType::paint ? kPaintQuestion : kWheelQuestion,
                                     std::to_string(data->money), "BuyYes", "WatchBuyOk");
    }
    // Runs for a locked item too, so the player sees it on the car while the question is open.
    ChangeData();
}

void CarItemsView::ChangeData() { Apply(data, type); }

void CarItemsView::Apply(const std::shared_ptr<Item>& item, ItemType kind) {
    if (!item) return;
    // Both fields are set before the post, because handlers read them through changedItem and
    // changedType.
    changed_ = item;
    changedType_ = kind;
    kits::NotificationCenter::DefaultCenter().PostNotification(this, kind == ItemType::paint ? "ChangeColor"
                                                                                            : "ChangeWheel");
}

void CarItemsView::BuyYes() {
    // Empty once an answer has been carried out, so a repeated answer does nothing.
    if (!asked_) return;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!user) return;
    if (asked_->isunlcok) {  // bought meanwhile: never paid twice
        Unlocked();
        return;
    }
    // A price of 300 is refused at 250 coins and accepted at exactly 300, leaving 0. On refusal
    // asked_ is kept, so a later yes can still complete the purchase.
    if (user->money < asked_->money) {
        InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "OnClick");
        return;
    }
    {
        engine::PrefsTransaction purchase;  // the coins and the item are stored together
        user->money -= asked_->money;
        asked_->isunlcok = true;
    }
    Unlocked();
}

void CarItemsView::WatchBuyOk() {
    if (!asked_) return;
    asked_->isunlcok = true;
    Unlocked();
}

void CarItemsView::Unlocked() {
    // Taken out of the member first, so the question counts as answered before handlers of the
    // notification run.
    std::shared_ptr<Item> item = std::move(asked_);
    asked_.reset();
    // Compared by key, not by pointer: the cell may have moved on to another item, whose lock must
    // stay, or hold a separate record of the same one.
    if (data && item && data->Key() == item->Key()) {
        data->isunlcok = true;
        SetLock(false);
    }
    // Uses the kind saved with the question, as the cell's own type describes what it shows now.
    Apply(item, askedType_);
    SoundSetting::PlaySound("Buy");
}

void CarItemsView::GoShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, false, false, false, true);
}

// A cell scrolled out of the list shows another item when it comes back: a question still open
// for it would answer for an item no longer in view.
void CarItemsView::OnDisable() {
    if (WatchAdToUnlockItem::IsAsking(gameObject())) WatchAdToUnlockItem::CloseInfo();
}

void CarItemsView::Describe(engine::TypeBuilder<CarItemsView>& t) {
    t.Base<kits::ListViewCell>();
    t.Field("view", &CarItemsView::view);
    t.Field("lockObj", &CarItemsView::lockObj);
    t.Field("type", &CarItemsView::type);
    t.Field("itemType", &CarItemsView::type);  // "type" names the component in templates
    t.Field("garage", &CarItemsView::garage);
    t.Field("number", &CarItemsView::number);
    t.Method("OnClick_Jump", &CarItemsView::OnClick_Jump);
    t.Method("JumpOver", &CarItemsView::JumpOver);
    t.Method("OnClick", &CarItemsView::OnClick);
    t.Method("ChangeData", &CarItemsView::ChangeData);
    t.Method("BuyYes", &CarItemsView::BuyYes);
    t.Method("WatchBuyOk", &CarItemsView::WatchBuyOk);
    t.Method("GoShop", &CarItemsView::GoShop);
}
