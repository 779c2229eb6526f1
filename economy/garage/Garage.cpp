/*
 * Runs the garage page around one index, nowCar, which selects both the record in cars and the
 * model in carShows. Awake loads the two lists, and Start then connects tabs, scrollers and
 * notifications. A list coming to rest changes nowCar or clicks the centred paint or wheel cell;
 * the applied item arrives as a notification in ChangeItem, which writes it to the car record.
 * Purchases change the same records. These paths mostly end in FreashPage, which redraws lists,
 * model, lock, bars and unlock offer from the current car, so a record has to be changed before
 * that call.
 */
#include "economy/garage/Garage.h"

#include <algorithm>
#include <cstdlib>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/UserData.h"
#include "core/sceneflow/Loading.h"
#include "core/sound/SoundSetting.h"
#include "economy/daily/DailyBonusControl.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/garage/GarageCars.h"
#include "economy/garage/lists/BuyCarControl.h"
#include "economy/garage/lists/CarItemsView.h"
#include "economy/garage/lists/PaintItemControl.h"
#include "economy/garage/lists/WheelItemControl.h"
#include "economy/timers/PPSystem.h"
#include "economy/unlock/UnlockAllItems_Cars.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "economy/unlock/WatchAdToUnlockItem.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/listview/ListView.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"
#include "levels/modes/ModeInfo.h"
#include "ui/ThreeStateButton.h"
#include "ui/UITween.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/menus/TopBarW.h"
#include "ui/panels/WidgetManager.h"

namespace ozm {

namespace {

// Matches by key, not by pointer, so a separately loaded Item with the same key is still found.
// Gives -1 for a null item or no match; null list entries are skipped.
int IndexByKey(const RecordList<Item>& list, const std::shared_ptr<Item>& item) {
    if (!item) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Key() == item->Key()) return static_cast<int>(i);
    return -1;
}

void Post(engine::Component* sender, const char* name) {
    kits::NotificationCenter::DefaultCenter().PostNotification(sender, name);
}

}  // namespace

// ---- creation and start ----

void Garage::Awake() {
    // Loading belongs in Awake because Start draws the page at once and needs the cars, models and
    // nowCar ready. The index returned here replaces whatever value the nowCar field held.
    single = this;
    nowCar = LoadGarageCars(this, busSpace.get(), cars, carShows);
}

void Garage::Start() {
    // The lock starts hidden and the flag starts false. The two must agree, because FreashPage
    // moves the lock only when the flag differs from the car's state.
    UITween::SetTweenHide("CarLock");
    isnowPageLock = false;
    PPSystem::Instance();
    FreashPage();
    BuyCarClick();

    engine::Ref<Garage> self(this);
    // nowCar is read when the delay ends, so the list jumps to the car selected at that moment,
    // not the one selected at Start.
    kits::Tweens::DelayedCall(0.5f, [self] {
        if (self && self->CarControl) self->CarControl->JumpTo(self->nowCar);
    }, false).SetTarget(this);

    auto& centre = kits::NotificationCenter::DefaultCenter();
    centre.AddObserver(this, "ChangeColor");
    centre.AddObserver(this, "ChangeWheel");
    centre.AddObserver(this, "FreashPage");

    if (buyCarScroller) buyCarScroller->DragEndEvent.AddListener([self](int i) {
        if (self) self->BuyCarDragEnd(i);
    });
    if (paintScroller) paintScroller->DragEndEvent.AddListener([self](int i) {
        if (self) self->PaintDragEnd(i);
    });
    if (wheelScroller) wheelScroller->DragEndEvent.AddListener([self](int i) {
        if (self) self->WheelDragEnd(i);
    });

    // One binder serves the four tabs: the handler is passed as a member pointer and called
    // through the tested Ref. A tab that is unset or has no button is skipped.
    auto bind = [self](ThreeStateButton* tab, void (Garage::*click)()) {
        if (tab && tab->_button) tab->_button->onClick.AddListener([self, click] {
            if (self) (self.get()->*click)();
        });
    };
    bind(paintButton.get(), &Garage::PaintClick);
    bind(wheelButton.get(), &Garage::WheelClick);
    bind(upgredeButton.get(), &Garage::UpgradeClick);
    bind(buyCarButton.get(), &Garage::BuyCarClick);

    kits::Tweens::DelayedCall(2.0f, [] {
        if (!DailyBonusControl::TodayIsFirstEnterGame()) return;
        if (auto* bar = engine::FindObjectOfType<Norvik::Widget::TopBarW>()) bar->OnDailyClick();
    }, true).SetTarget(this);
}

// Leaving the garage never keeps a locked paint or wheel on a car.
void Garage::OnDestroy() {
    // This covers all cars, not just the one on show, and uses the overload that posts nothing, as
    // the page is going away.
    for (const auto& car : cars) CheckCarSurface(car);
    // Cleared only while it still points here: if another Garage has already run Awake, its
    // registration must survive this one's end.
    if (single.get() == this) single.reset();
}

// ---- the page ----

std::shared_ptr<Car> Garage::GetNowCar() const {
    // The one bounds check for nowCar. Callers rely on null for an empty car list or an index out
    // of range, and test for it before touching the record.
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[nowCar];
}

void Garage::Fill(engine::Image* bar, float value) {
    if (bar) bar->SetFillAmount(value);
}

void Garage::FreshUnlockAllItem() {
    if (unlockAllCars) unlockAllCars->SetGarage(this, cars);
}

// Safe to repeat: it derives the display from the records and changes none of them. The three
// lists are refreshed even when there is no car; everything after the null check needs one.
void Garage::FreashPage() {
    FreshUnlockAllItem();
    if (CarControl) CarControl->freshData();
    if (paintItemControl) paintItemControl->FreshView(false);
    if (wheelControl) wheelControl->FreshView(false);
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) {
        engine::LogWarning("Garage: no car to show", this);
        return;
    }
    ShowGarageModel(carShows, nowCar);

    // The flag makes the lock tween run on a change of state only, so refreshing a locked car
    // twice doesn't restart it. ResetCamera, in contrast, is posted on every refresh of a locked
    // car.
    if (!car->isunlcok) {
        if (!isnowPageLock) {
            UITween::SetTweenTarget("CarLock");
            isnowPageLock = true;
        }
        Post(this, "ResetCamera");
    } else if (isnowPageLock) {
        UITween::SetTweenHide("CarLock");
        isnowPageLock = false;
    }
    if (upDateNeedMoney) upDateNeedMoney->text = std::to_string(car->upDateMoney.get());
    // Levels are whole numbers, so this is the same limit as kMaxLevel: at 4 the button still
    // shows for the last step, at 5 it goes. Change both together.
    if (car->nowLevel > 4)
        UITween::HideTween("UpgradeButton");
    else
        UITween::ShowTween("UpgradeButton");

    // Each stat grows by a fixed amount per level. With speed 35, speedAdd 2 and level 3 the
    // current bar gets 41/70, about 0.59, and the maximum bar 45/70, about 0.64. Keeping n a float
    // also keeps the level bar fractional: 3/5 fills 0.6, where integer division would give 0.
    const float n = static_cast<float>(car->nowLevel);
    const float speed = (car->speed + car->speedAdd * n) / 70.0f;
    const float speedMax = (car->speed + car->speedAdd * kMaxLevel) / 70.0f;
    const float handl = (car->handl + car->handlAdd * n) / 60.0f;
    const float handlMax = (car->handl + car->handlAdd * kMaxLevel) / 60.0f;
    Fill(speedLevel.get(), speed);
    Fill(speedMaxLevel.get(), speedMax);
    Fill(handlLevel.get(), handl);
    Fill(handlMaxLevel.get(), handlMax);
    Fill(speedLevel2.get(), speed);
    Fill(speedMaxLevel2.get(), speedMax);
    Fill(handlLevel2.get(), handl);
    Fill(handlMaxLevel2.get(), handlMax);
    Fill(levleImage.get(), n / kMaxLevel);

    if (unlockPanel) {
        // The unlock pays for the car it was offered for, whatever is on show when it completes.
        engine::Ref<Garage> self(this);
        // Set again on each refresh, so that the panel's offer follows the car on show.
        unlockPanel->SetUnlockData(car, [self, car] {
            if (!self || !car) return;
            // The flag is set before the refresh, which reads it to take the lock away.
            car->isunlcok = true;
            self->FreashPage();
            SoundSetting::PlaySound("Buy");
        });
    }
}

// ---- tabs ----

void Garage::ShowBanner(const char* shown) {
    // The names are compared by content, so `shown` must be spelled exactly as in this list,
    // "UpgardeBanner" included. A name that isn't in it hides all four banners.
    for (const char* banner : {"BuyCarBanner", "PaintBanner", "WheelBanner", "UpgardeBanner"}) {
        if (std::string_view(banner) == shown)
            UITween::ShowTween(banner);
        else
            UITween::HideTween(banner);
    }
}

void Garage::ChooseTab(ThreeStateButton* chosen) {
    // The comparison is by pointer, so a null `chosen` leaves every existing tab unselected.
    for (ThreeStateButton* tab : {buyCarButton.get(), paintButton.get(), wheelButton.get(), upgredeButton.get()})
        if (tab) tab->SetChoosed(tab == chosen);
}

void Garage::BuyCarClick() {
    ShowBanner("BuyCarBanner");
    ChooseTab(buyCarButton.get());
    FreashPage();
    WatchAdToUnlockItem::CloseInfo();
}

void Garage::PaintClick() {
    ShowBanner("PaintBanner");
    ChooseTab(paintButton.get());
    const int i = GetNowPaintNumber();
    // The jump and the cell refresh come before PaintDragEnd because ItemDragEnd searches only the
    // list's active cells; the current paint's cell has to be among them to be clicked. WheelClick
    // follows the same order.
    if (paintItemControl) paintItemControl->JumpTo(i);
    if (paintScroller) paintScroller->RefreshActiveCellViews();
    PaintDragEnd(i);
}

void Garage::WheelClick() {
    ShowBanner("WheelBanner");
    ChooseTab(wheelButton.get());
    const int i = GetNowWheelNumber();
    if (wheelControl) wheelControl->JumpTo(i);
    if (wheelScroller) wheelScroller->RefreshActiveCellViews();
    WheelDragEnd(i);
}

void Garage::UpgradeClick() {
    ShowBanner("UpgardeBanner");
    ChooseTab(upgredeButton.get());
    WatchAdToUnlockItem::CloseInfo();
}

// ---- lists at rest ----

void Garage::BuyCarDragEnd(int i) {
    if (i < 0 || i >= static_cast<int>(cars.size())) return;
    // Must run before nowCar changes, while GetNowCar still gives the car being left. Coming to
    // rest on the same car skips it, so a try-on there survives.
    if (i != nowCar) CheckCarSurface(GetNowCar());  // the car left keeps only what it owns
    nowCar = i;
    FreashPage();
    if (paintItemControl) paintItemControl->FreshView(true);
    if (wheelControl) wheelControl->FreshView(true);
}

void Garage::PaintDragEnd(int i) { ItemDragEnd(i, true); }
void Garage::WheelDragEnd(int i) { ItemDragEnd(i, false); }

// The chosen item is the one in the cell the list centred: that cell is clicked, which applies
// the item (a locked one as a try-on, with its unlock question).
void Garage::ItemDragEnd(int i, bool paint) {
    // Opening the tab and ending a drag both arrive here, so they apply an item in the same way.
    // Without a car, a list or a valid index nothing is clicked, but the page is still refreshed.
    std::shared_ptr<Car> car = GetNowCar();
    kits::ListView* list = paint ? paintScroller.get() : wheelScroller.get();
    const RecordList<Item>* items = car ? (paint ? &car->paint_list : &car->wheel_list) : nullptr;
    if (items && list && i >= 0 && i < static_cast<int>(items->size()) && (*items)[i]) {
        const std::string key = (*items)[i]->Key();
        const int centre = list->CenterCellIndex();
        CarItemsView* best = nullptr;
        for (kits::ListViewCell* c : list->ActiveCells()) {
            auto* cell = engine::ComponentCast<CarItemsView>(c);
            if (!cell || !cell->data || cell->data->Key() != key) continue;
            // Several active cells may hold the same item, so the one nearest the centre wins.
            // With cells at dataIndex 2 and 12 and the centre at 11, the distances are 9 and 1,
            // and 12 is taken. On a tie the first one found stays.
            if (!best || std::abs(cell->dataIndex - centre) < std::abs(best->dataIndex - centre)) best = cell;
        }
        if (best) {
            // The type is set before the click so that the cell handles it as the right kind of
            // item.
            best->type = paint ? CarItemsView::ItemType::paint : CarItemsView::ItemType::wheel;
            best->OnClick();
        }
    }
    FreashPage();
}

int Garage::GetNowPaintNumber() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return 0;
    // No match (-1) becomes 0, so a car without a known paint starts at the first entry. The
    // result alone can't tell that case from a real match at 0.
    return std::max(0, IndexByKey(car->paint_list, car->nowpaint.get()));
}

int Garage::GetNowWheelNumber() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return 0;
    const std::shared_ptr<Item>& now = car->nowwheel.get();
    const std::string line = "cars[nowCar].nowwheel.Key:" + (now ? now->Key() : std::string());
    engine::Log(line, this);
    for (size_t i = 0; i < car->wheel_list.size(); ++i) {
        engine::Log(line, this);
        if (now && car->wheel_list[i] && car->wheel_list[i]->Key() == now->Key()) return static_cast<int>(i);
    }
    return 0;
}

// ---- paint and wheels ----

bool Garage::Owned(const std::shared_ptr<Car>& car, const std::shared_ptr<Item>& item, bool paint) {
    // The null item is answered before `car` is used; with an item given, `car` must not be null.
    if (!item) return false;
    const RecordList<Item>& list = paint ? car->paint_list : car->wheel_list;
    const int i = IndexByKey(list, item);
    // An item absent from the car's list falls back on its own flag.
    return i >= 0 ? bool(list[i]->isunlcok) : bool(item->isunlcok);
}

void Garage::ChangeColor(kits::Notification note) { ChangeItem(note, true); }
void Garage::ChangeWheel(kits::Notification note) { ChangeItem(note, false); }

// The item a cell applied goes on the car (a locked one only as a try-on); owned, it is also the
// one to go back to.
void Garage::ChangeItem(const kits::Notification& note, bool paint) {
    // The item comes from the sending cell, so a notification from any other kind of component is
    // ignored.
    auto* cell = engine::ComponentCast<CarItemsView>(note.sender.get());
    std::shared_ptr<Car> car = GetNowCar();
    if (!cell || !car || !cell->changedItem()) return;
    const std::shared_ptr<Item>& item = cell->changedItem();
    // References into the car record, so the assignments below change the car itself. The code
    // after this point is the same for paint and wheels.
    RecordReference<Item>& now = paint ? car->nowpaint : car->nowwheel;
    RecordReference<Item>& last = paint ? car->temppaint : car->tempwheel;
    if (now && now->Key() == item->Key()) {
        // Bought while tried on: it is now the one to go back to.
        if (Owned(car, item, paint) && last.get() != item) last = item;
        return;
    }
    SoundSetting::PlaySound(paint ? "Paint" : "WheelUpdate");
    // For a locked item last is left alone, which is what lets CheckCarSurface undo the try-on.
    if (Owned(car, item, paint)) last = item;
    now = item;
    // Posted after the record has changed, so observers that read the car find the new item.
    Post(this, "FreashVelmoraSurface");
}

void Garage::CheckCarSurface() {
    // Restores the car on show and announces it. The overload below only changes the record, which
    // suits a car that is being left.
    CheckCarSurface(GetNowCar());
    Post(this, "FreashVelmoraSurface");
}

// A try-on goes back to the last owned item; should that one not be owned either (bad stored
// values), the first owned item of the list is put on.
void Garage::CheckCarSurface(const std::shared_ptr<Car>& car) {
    if (!car) return;
    auto restore = [&car](RecordReference<Item>& now, RecordReference<Item>& last, const RecordList<Item>& list,
                          bool paint) {
        // Nothing happens when no item is on or the one on is owned, so repeated calls are
        // harmless.
        if (!now || Owned(car, now.get(), paint)) return;
        std::shared_ptr<Item> back = last.get();
        if (!Owned(car, back, paint)) {
            back.reset();
            for (const auto& item : list)
                if (item && item->isunlcok) {
                    back = item;
                    break;
                }
        }
        // With no owned item in the list either, back is null and the car keeps what it has,
        // rather than being left without a paint or wheel.
        if (back) now = back;
    };
    // Paint and wheel go back within one transaction, so they are stored as a pair.
    engine::PrefsTransaction restoreTogether;
    restore(car->nowpaint, car->temppaint, car->paint_list, true);
    restore(car->nowwheel, car->tempwheel, car->wheel_list, false);
}

// ---- play ----

void Garage::Play() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car || !car->isunlcok) return;
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ModesSelectPanel, true, true, false, false, true);
}

void Garage::OnModePlay() {
    // Comes before any scene is loaded, so that the drive starts with owned items on the car. The
    // chosen car's key is stored next; LoadGarageCars uses it to select the same car on return.
    CheckCarSurface();
    std::shared_ptr<Car> car = GetNowCar();
    if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData())
        if (car) user->nowcar = car->Key();
    // Free mode is decided before stamina is looked at, so it can be played with none left.
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        Loading::LoadScene("ingame", "Loading");
        return;
    }
    PPSystem* stamina = PPSystem::Instance();
    // Stamina is only tested here; this method spends none.
    if (stamina && stamina->nowPP > 0) {
        // The stored value runs against its name: 0 means the player has not yet been sent into
        // the game from here, 1 means they have. The first time goes straight to "ingame", later
        // ones through "SceneSelect".
        if (engine::Prefs::GetInt("isFirstEnterGame", 0) != 0) {
            Loading::LoadScene("SceneSelect", "Loading");
        } else {
            Loading::LoadScene("ingame", "Loading");
            engine::Prefs::SetInt("isFirstEnterGame", 1);
        }
        return;
    }
    engine::Ref<Garage> self(this);
    PPAdderCanvas::Open([self] {
        // After a refill by video the player returns to mode selection through Play; no scene is
        // loaded directly.
        if (self) self->Play();
    });
}

// ---- purchases ----

void Garage::OnClickUpdate() { UpgradeYes(); }

void Garage::UpgradeYes() {
    std::shared_ptr<Car> car = GetNowCar();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!car || !user) return;
    // Tested before the price, so a car at level 5 costs nothing and gets no message about missing
    // coins.
    if (car->nowLevel >= kMaxLevel) {
        engine::LogWarning("Garage: " + car->Key() + " is fully upgraded, nothing bought", this);
        return;
    }
    // Having exactly the price is enough: 5000 coins for a 5000 upgrade leave 0.
    if (user->money < car->upDateMoney) {
        InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "");
        return;
    }
    engine::PrefsTransaction purchase;  // the coins and the level are stored together
    user->money -= car->upDateMoney;
    UpgradeVehicleSuccess();
}

void Garage::UpgradeVehicleSuccess() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return;
    // The limit is repeated because OnRewardAdCompleted comes here without passing UpgradeYes.
    if (car->nowLevel >= kMaxLevel) {
        engine::LogWarning("Garage: " + car->Key() + " is fully upgraded", this);
        return;
    }
    // Raised before FreashPage, which reads the level for the bars, the price text and the button.
    car->nowLevel += 1;
    FreashPage();
    SoundSetting::PlaySound("upgrade");
}

void Garage::OnRewardAdCompleted() { UpgradeVehicleSuccess(); }

void Garage::BuyCar() { BuyCarYes(); }

void Garage::BuyCarYes() {
    std::shared_ptr<Car> car = GetNowCar();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!car || !user) return;
    if (car->isunlcok) {
        engine::LogWarning("Garage: " + car->Key() + " is owned already, nothing bought", this);
        return;
    }
    if (user->money < car->money) {
        InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "");
        return;
    }
    // Lives to the end of the method, so it also spans the unlock made inside
    // UnlockVehicleSuccess.
    engine::PrefsTransaction purchase;
    user->money -= car->money;
    UnlockVehicleSuccess();
}

void Garage::UnlockVehicleSuccess() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return;
    car->isunlcok = true;
    FreashPage();
    SoundSetting::PlaySound("Buy");
}

void Garage::GoShop() {
    if (auto* stack = Norvik::Widget::WidgetManager::Instance())
        stack->Push(Norvik::Widget::WidgetName::ShopPanel, true, false, false, false, true);
}

void Garage::Describe(engine::TypeBuilder<Garage>& t) {
    t.Base<SDKComponent>();
    t.Field("nowCar", &Garage::nowCar);
    t.Field("busSpace", &Garage::busSpace);
    t.Field("speedLevel", &Garage::speedLevel);
    t.Field("speedMaxLevel", &Garage::speedMaxLevel);
    t.Field("handlLevel", &Garage::handlLevel);
    t.Field("handlMaxLevel", &Garage::handlMaxLevel);
    t.Field("speedLevel2", &Garage::speedLevel2);
    t.Field("speedMaxLevel2", &Garage::speedMaxLevel2);
    t.Field("handlLevel2", &Garage::handlLevel2);
    t.Field("handlMaxLevel2", &Garage::handlMaxLevel2);
    t.Field("levleImage", &Garage::levleImage);
    t.Field("upDateNeedMoney", &Garage::upDateNeedMoney);
    t.Field("buyCarScroller", &Garage::buyCarScroller);
    t.Field("paintScroller", &Garage::paintScroller);
    t.Field("wheelScroller", &Garage::wheelScroller);
    t.Field("CarControl", &Garage::CarControl);
    t.Field("paintItemControl", &Garage::paintItemControl);
    t.Field("wheelControl", &Garage::wheelControl);
    t.Field("paintButton", &Garage::paintButton);
    t.Field("wheelButton", &Garage::wheelButton);
    t.Field("upgredeButton", &Garage::upgredeButton);
    t.Field("buyCarButton", &Garage::buyCarButton);
    t.Field("unlockPanel", &Garage::unlockPanel);
    t.Field("unlockAllCars", &Garage::unlockAllCars);
    t.Method("FreashPage", &Garage::FreashPage);
    t.Method("FreshUnlockAllItem", &Garage::FreshUnlockAllItem);
    t.Method("BuyCarClick", &Garage::BuyCarClick);
    t.Method("PaintClick", &Garage::PaintClick);
    t.Method("WheelClick", &Garage::WheelClick);
    t.Method("UpgradeClick", &Garage::UpgradeClick);
    t.Method("BuyCarDragEnd", &Garage::BuyCarDragEnd);
    t.Method("PaintDragEnd", &Garage::PaintDragEnd);
    t.Method("WheelDragEnd", &Garage::WheelDragEnd);
    t.Method("ChangeColor", &Garage::ChangeColor);
    t.Method("ChangeWheel", &Garage::ChangeWheel);
    // CheckCarSurface is overloaded; the cast picks the public version without arguments, as the
    // bare name would be ambiguous here.
    t.Method("CheckCarSurface", static_cast<void (Garage::*)()>(&Garage::CheckCarSurface));
    t.Method("Play", &Garage::Play);
    t.Method("OnModePlay", &Garage::OnModePlay);
    t.Method("OnClickUpdate", &Garage::OnClickUpdate);
    t.Method("UpgradeYes", &Garage::UpgradeYes);
    t.Method("UpgradeVehicleSuccess", &Garage::UpgradeVehicleSuccess);
    t.Method("OnFullUpdate", &Garage::OnFullUpdate);
    t.Method("BuyCar", &Garage::BuyCar);
    t.Method("BuyCarYes", &Garage::BuyCarYes);
    t.Method("UnlockVehicleSuccess", &Garage::UnlockVehicleSuccess);
    t.Method("GoShop", &Garage::GoShop);
}

}  // namespace ozm
