/*
 * Keeps one index, nowCar, into the loaded cars and redraws the whole page from the car it points
 * to. Start loads the cars before the first refresh, then listens for the notifications item
 * buttons post when an owned item is chosen. Stepping, upgrading and buying change the index or
 * the car record first and then call FreashPage, which reads everything back from the record.
 * Purchases run in two halves: a question dialog that is handed the name of a method, and that
 * method, which checks everything again before coins move. Handlers that need the current car get
 * it through GetNowCar and stop when it is null.
 */
#include "economy/garage/older/Garage.h"

#include <string>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/UserData.h"
#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/Loading.h"
#include "core/sound/SoundSetting.h"
#include "economy/daily/DailyBonusCtrl.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/garage/GarageCars.h"
#include "economy/garage/older/ItemBuyButton.h"
#include "economy/garage/older/ItemListCtrl.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/timers/PPSystem.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "ui/UITween.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace {
// The sender travels with the notification, and receivers such as ChangeColor cast it back to find
// out which button spoke.
void Post(engine::Component* sender, const char* name) {
    kits::NotificationCenter::DefaultCenter().PostNotification(sender, name);
}
// A bar that is not wired up in the scene is skipped, so a garage layout may leave some out.
void Fill(engine::Image* bar, float value) {
    if (bar) bar->SetFillAmount(value);
}
// Tolerates a null object and leaves one alone that is already in the wanted state.
void SetActive(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void Garage::LoadCars() { nowCar = LoadGarageCars(this, busSpace.get(), cars, carShows); }

// LoadCars has to come first, since it sets the index FreashPage draws from. PaintClick then
// settles which banner is open at the start.
void Garage::Start() {
    PPSystem::Instance();
    LoadCars();
    FreashPage();
    PaintClick();
    auto& centre = kits::NotificationCenter::DefaultCenter();
    centre.AddObserver(this, "ChangeColor");
    centre.AddObserver(this, "ChangeWheel");
    centre.AddObserver(this, "ChangeBoard");
    // The daily object is shown only while today's bonus has not been taken, and this is decided
    // once, at the start.
    SetActive(daily.get(), !DailyBonusCtrl::IsGot());
}

// Drops all three observers registered in Start, so the centre does not go on notifying a
// destroyed garage.
void Garage::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

// Returns null when the index lies outside the list, which covers an empty list too: with no cars,
// 0 >= 0 already holds. The size is cast to int so that a negative index is not compared as a huge
// unsigned number.
std::shared_ptr<Car> Garage::GetNowCar() const {
    if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) return nullptr;
    return cars[nowCar];
}

// Safe to repeat after a change to the car or the index, because it derives the page from the
// record and keeps only isnowPageLock between calls.
void Garage::FreashPage() {
    std::shared_ptr<Car> car = GetNowCar();
    // The arrows vanish at the ends of the list. With three cars, index 0 hides the left one and
    // index 2 hides the right one, as 2 + 1 equals 3.
    SetActive(leftButton.get(), nowCar != 0);
    SetActive(rightButton.get(), nowCar + 1 != static_cast<int>(cars.size()));
    if (!car) {
        engine::LogWarning("Garage: no car to show", this);
        return;
    }
    ShowGarageModel(carShows, nowCar);

    if (!car->isunlcok) {
        // isnowPageLock remembers whether the lock is on screen, so its tween runs only when the
        // page changes between locked and owned. Stepping from one locked car to another does not
        // replay it, but the camera reset is posted each time.
        if (!isnowPageLock) {
            UITween::ShowTween("CarLock");
            isnowPageLock = true;
        }
        Post(this, "ResetCamera");
    } else if (isnowPageLock) {
        UITween::HideTween("CarLock");
        isnowPageLock = false;
    }
    // The rows belong to the car, so they are rebuilt on each refresh, including the one after an
    // upgrade or a purchase.
    if (paints) paints->CreatList(car->paint_list.items());
    if (wheels) wheels->CreatList(car->wheel_list.items());
    if (borads) borads->CreatList(car->borad_list.items());
    if (upDateNeedMoney) upDateNeedMoney->text = std::to_string(car->upDateMoney.get());
    if (car->nowLevel < kMaxLevel)
        UITween::ShowTween("UpgradeButtonMask");
    else
        UITween::HideTween("UpgradeButtonMask");
    const float n = static_cast<float>(car->nowLevel);
    // Each pair of bars shows the present level and the level 5 value on one scale. With speed 60
    // and speedAdd 6, level 2 fills (60 + 12) / 120 = 0.6 and the maximum bar (60 + 30) / 120 =
    // 0.75. Handling works the same way over 100.
    Fill(speedLevel.get(), (car->speed + car->speedAdd * n) / 120.0f);
    Fill(speedMaxLevel.get(), (car->speed + car->speedAdd * kMaxLevel) / 120.0f);
    Fill(handlLevel.get(), (car->handl + car->handlAdd * n) / 100.0f);
    Fill(handlMaxLevel.get(), (car->handl + car->handlAdd * kMaxLevel) / 100.0f);
    if (carNeedMoney) carNeedMoney->text = std::to_string(car->money.get());
    if (car->money != 0)
        UITween::HideTween("OnlyMoney");
    else
        UITween::ShowTween("OnlyMoney");
}

// The index stops at 0 here, and at the last car in OnRight, instead of wrapping round.
void Garage::OnLeft() {
    if (nowCar > 0) --nowCar;
    FreashPage();
}

void Garage::OnRight() {
    if (nowCar + 1 < static_cast<int>(cars.size())) ++nowCar;
    FreashPage();
}

// Shows one tween and hides the others in the list. A name outside the list is left as it is, so
// the list has to hold each panel that should give way.
void Garage::ShowOnly(const char* shown, std::initializer_list<const char*> all) {
    for (const char* name : all) {
        // Going through string_view compares the characters; two plain char pointers would compare
        // addresses.
        if (std::string_view(name) == shown)
            UITween::ShowTween(name);
        else
            UITween::HideTween(name);
    }
}

void Garage::PaintClick() { ShowOnly("PaintBanner", {"PaintBanner", "WheelBanner", "UpgradeButton"}); }
void Garage::WheelClick() { ShowOnly("WheelBanner", {"PaintBanner", "WheelBanner", "UpgradeButton"}); }
void Garage::UpgradeClick() { ShowOnly("UpgradeButton", {"PaintBanner", "WheelBanner", "UpgradeButton"}); }

void Garage::BoardClick() {
    UITween::HideTween("PaintBanner");
    UITween::HideTween("WheelBanner");
    UITween::ShowTween("BoardBanner");
    // The chosen tab turns white and the other two grey. The tabs are looked up by object name,
    // and one that is not found or has no image is passed over.
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    for (auto [name, colour] : {std::pair{"BoardButton", engine::Color::white()}, std::pair{"PaintButton", grey},
                                std::pair{"WheelButton", grey}})
        if (engine::GameObject* g = engine::GameObject::Find(name))
            if (auto* image = g->GetComponent<engine::Image>()) image->color = colour;
}

void Garage::ChangeColor(kits::Notification note) {
    auto* button = engine::ComponentCast<ItemBuyButton>(note.sender.get());
    std::shared_ptr<Car> car = GetNowCar();
    if (!button || !car || !button->data) return;
    // The choice is written to the car before the surface notification goes out, so a listener
    // that reads the car finds the new paint. ChangeWheel keeps the same order.
    car->nowpaint = button->data;
    Post(this, "FreashVelmoraSurface");
    SoundSetting::PlaySound("Paint");
}

void Garage::ChangeWheel(kits::Notification note) {
    auto* button = engine::ComponentCast<ItemBuyButton>(note.sender.get());
    std::shared_ptr<Car> car = GetNowCar();
    if (!button || !car || !button->data) return;
    car->nowwheel = button->data;
    Post(this, "FreashVelmoraSurface");
    SoundSetting::PlaySound("WheelUpdate");
}

void Garage::ChangeBoard(kits::Notification) {
    Post(this, "FreashVelmoraSurface");
    SoundSetting::PlaySound("WheelUpdate");
}

void Garage::Play() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return;
    // This check stands ahead of the stamina step, so a locked car costs no point and opens no
    // dialog.
    if (!car->isunlcok) {
        engine::LogWarning("Garage: " + car->Key() + " is locked and is not played", this);
        return;
    }
    PPSystem* stamina = PPSystem::Instance();
    if (stamina && stamina->nowPP > 0) {
        // The car's key is put into the user record before the scene change starts.
        if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData()) user->nowcar = car->Key();
        stamina->UsePP(1);
        Loading::LoadScene("ingame", "Loading");
        return;
    }
    // The dialog may answer after this garage is gone, so the callback holds a Ref and tests it.
    // Calling Play again repeats the lock and stamina checks instead of assuming the points
    // arrived.
    engine::Ref<Garage> self(this);
    PPAdderCanvas::Open([self] {
        if (self) self->Play();
    });
}

void Garage::OnClickUpdate() {
    // The answer is given as a method name, which has to match the one registered in Describe;
    // rename both together.
    InfoWindowsCtrl::AddInfo(gameObject(), "Do you wanna upgrade this vehicle?", "UpgradeYes", false, "");
}

void Garage::UpgradeYes() {
    std::shared_ptr<Car> car = GetNowCar();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!car || !user) return;
    // Level and coins are checked when the answer arrives, not when the question was asked, so a
    // second yes cannot push the level past the maximum.
    if (car->nowLevel >= kMaxLevel) {
        engine::LogWarning("Garage: " + car->Key() + " is fully upgraded, nothing bought", this);
        return;
    }
    // Having exactly the price is enough: 500 coins against a price of 500 leaves 0.
    if (user->money < car->upDateMoney) {
        InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "");
        return;
    }
    {
        // The inner block ends the transaction before the page is refreshed and the sound played.
        engine::PrefsTransaction purchase;
        user->money -= car->upDateMoney;
        car->nowLevel += 1;
    }
    FreashPage();
    SoundSetting::PlaySound("upgrade");
}

void Garage::BuyCar() {
    InfoWindowsCtrl::AddInfo(gameObject(), "Do you wanna buy this vehicle?", "BuyCarYes", false, "");
}

void Garage::BuyCarYes() {
    std::shared_ptr<Car> car = GetNowCar();
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    if (!car || !user) return;
    // Tested before any coins are taken, so answering yes twice charges once.
    if (car->isunlcok) {
        engine::LogWarning("Garage: " + car->Key() + " is owned already, nothing bought", this);
        return;
    }
    if (user->money < car->money) {
        InfoWindowsCtrl::AddInfo(gameObject(), UnlockTypePanel::kNotEnoughCoins, "GoShop", false, "");
        return;
    }
    {
        engine::PrefsTransaction purchase;
        user->money -= car->money;
        car->isunlcok = true;
    }
    FreashPage();
    SoundSetting::PlaySound("Buy");
}

void Garage::OnFullUpdate() {
    if (std::shared_ptr<Car> car = GetNowCar()) engine::Log(car->fullUpdatekey.get(), this);
    // The guard is opened before the video is requested, so a reward that comes back at once still
    // finds it open.
    fullUpgradeVideo_.Open();
    RewardVideo::Watch(this);
}

// A video pays the full upgrade once, and only one this garage asked for.
void Garage::OnRewardAdCompleted() {
    if (!fullUpgradeVideo_.Take()) {
        engine::LogWarning("Garage: a reward with no full-upgrade video asked for is not paid", this);
        return;
    }
    FullUpgrade();
}

void Garage::OnFullUpdateseecced() { FullUpgrade(); }

void Garage::FullUpgrade() {
    std::shared_ptr<Car> car = GetNowCar();
    if (!car) return;
    // Sets the level outright instead of adding to it, so running this on a car already at the
    // maximum changes nothing. No coins are involved.
    car->nowLevel = kMaxLevel;
    FreashPage();
    SoundSetting::PlaySound("upgrade");
}

// There is nothing to answer here, so the target is null and the method name empty.
void Garage::NoAdTip() { InfoWindowsCtrl::AddInfo(nullptr, UnlockTypePanel::kNoAd, "", true, ""); }
void Garage::GoShop() { ChangeScene::StartChange("Shop", 2); }
void Garage::OnBack() { ChangeScene::StartChange("LevelSelect", 2); }

// The method names here are the strings used for dialog answers and observers, such as "BuyCarYes"
// and "ChangeWheel". The loaded cars, their models and the lock flag are runtime state and are not
// registered.
void Garage::Describe(engine::TypeBuilder<Garage>& t) {
    t.Base<SDKComponent>();
    t.Field("nowCar", &Garage::nowCar);
    t.Field("busSpace", &Garage::busSpace);
    t.Field("leftButton", &Garage::leftButton);
    t.Field("rightButton", &Garage::rightButton);
    t.Field("carNeedMoney", &Garage::carNeedMoney);
    t.Field("upDateNeedMoney", &Garage::upDateNeedMoney);
    t.Field("paints", &Garage::paints);
    t.Field("wheels", &Garage::wheels);
    t.Field("borads", &Garage::borads);
    t.Field("speedLevel", &Garage::speedLevel);
    t.Field("speedMaxLevel", &Garage::speedMaxLevel);
    t.Field("handlLevel", &Garage::handlLevel);
    t.Field("handlMaxLevel", &Garage::handlMaxLevel);
    t.Field("daily", &Garage::daily);
    t.Method("FreashPage", &Garage::FreashPage);
    t.Method("OnLeft", &Garage::OnLeft);
    t.Method("OnRight", &Garage::OnRight);
    t.Method("PaintClick", &Garage::PaintClick);
    t.Method("WheelClick", &Garage::WheelClick);
    t.Method("UpgradeClick", &Garage::UpgradeClick);
    t.Method("BoardClick", &Garage::BoardClick);
    t.Method("ChangeColor", &Garage::ChangeColor);
    t.Method("ChangeWheel", &Garage::ChangeWheel);
    t.Method("ChangeBoard", &Garage::ChangeBoard);
    t.Method("Play", &Garage::Play);
    t.Method("OnClickUpdate", &Garage::OnClickUpdate);
    t.Method("UpgradeYes", &Garage::UpgradeYes);
    t.Method("BuyCar", &Garage::BuyCar);
    t.Method("BuyCarYes", &Garage::BuyCarYes);
    t.Method("OnFullUpdate", &Garage::OnFullUpdate);
    t.Method("OnFullUpdateseecced", &Garage::OnFullUpdateseecced);
    t.Method("NoAdTip", &Garage::NoAdTip);
    t.Method("GoShop", &Garage::GoShop);
    t.Method("OnBack", &Garage::OnBack);
}
