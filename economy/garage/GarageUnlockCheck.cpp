/*
 * Polls on a countdown and switches four badges to match what the player could unlock at that
 * moment. FreshState takes a snapshot of the user data, the car on show and the coins, then hands
 * it to static checks that touch no badge themselves. Three badges need an owned car and a ready
 * video; the car badge looks through the whole garage and also accepts coins.
 */
#include "economy/garage/GarageUnlockCheck.h"

#include <string>

#include "core/Main.h"
#include "economy/garage/Garage.h"
#include "economy/rewards/RewardVideo.h"
#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

void Light(engine::GameObject* badge, bool on) {
    if (badge && badge->activeSelf() != on) badge->SetActive(on);
}

std::string KindOf(const std::shared_ptr<Car>& car) {
    const std::shared_ptr<UnlockType> kind = car->unlockType.get();
    return kind ? kind->Key() : std::string();
}

}  // namespace

void GarageUnlockCheck::Update() {
    // A negative value stops the polling until FreshState is called directly. With frames of 0.06
    // s, 0.2 falls to 0.14, 0.08, 0.02 and -0.04, so the fourth frame refreshes.
    if (freshLeftTime < 0.0f) return;
    freshLeftTime -= engine::Time::deltaTime;
    if (freshLeftTime <= 0.0f) FreshState();
}

void GarageUnlockCheck::FreshState() {
    // Rearmed before the garage test, so a missing garage is tried again after the next interval
    // instead of ending the countdown for good.
    freshLeftTime = freshInterval;
    if (!targetGarage) return;
    userData = Main::Sington()->GetUserData();
    preCarData = targetGarage->GetNowCar();
    preCoinCount = userData ? int(userData->money) : 0;
    // False without a car, and the && below then skips arguments that would dereference a null
    // preCarData.
    const bool owned = preCarData && preCarData->isunlcok;
    Light(paintUnlockAvailable.get(), owned && CheckItemUnlock(preCarData->paint_list.items(), preCoinCount));
    Light(tyreUnlockAvailable.get(), owned && CheckItemUnlock(preCarData->wheel_list.items(), preCoinCount));
    Light(upgradeAvailable.get(), owned && CheckUpgrade(preCarData, preCoinCount));
    Light(buyCarAvailable.get(), CheckBuyCar(targetGarage->cars, preCoinCount));
}

bool GarageUnlockCheck::CheckItemUnlock(const std::vector<std::shared_ptr<Item>>& items, int) {
    if (!RewardVideo::IsReady()) return false;
    for (const auto& item : items)
        if (item && !item->isunlcok) return true;
    return false;
}

bool GarageUnlockCheck::CheckUpgrade(const std::shared_ptr<Car>& car, int) {
    return car && RewardVideo::IsReady() && car->nowLevel != ozm::Garage::kMaxLevel;
}

bool GarageUnlockCheck::CheckBuyCar(const std::vector<std::shared_ptr<Car>>& cars, int coins) {
    const bool video = RewardVideo::IsReady();
    for (const auto& car : cars) {
        if (!car || car->isunlcok) continue;
        const std::string kind = KindOf(car);
        // With 500 coins a car priced 500 passes the price test; with 499 it needs the video way.
        if ((coins >= car->money && UnlockTypePanel::CoinUnlockAvailable(kind)) ||
            (video && UnlockTypePanel::WatchUnlockAvailable(kind)))
            return true;
    }
    return false;
}

void GarageUnlockCheck::Describe(engine::TypeBuilder<GarageUnlockCheck>& t) {
    t.Base<engine::Script>();
    t.Field("targetGarage", &GarageUnlockCheck::targetGarage);
    t.Field("paintUnlockAvailable", &GarageUnlockCheck::paintUnlockAvailable);
    t.Field("tyreUnlockAvailable", &GarageUnlockCheck::tyreUnlockAvailable);
    t.Field("upgradeAvailable", &GarageUnlockCheck::upgradeAvailable);
    t.Field("buyCarAvailable", &GarageUnlockCheck::buyCarAvailable);
    t.Field("freshInterval", &GarageUnlockCheck::freshInterval);
    t.Field("freshLeftTime", &GarageUnlockCheck::freshLeftTime);
    t.Method("FreshState", &GarageUnlockCheck::FreshState);
}
