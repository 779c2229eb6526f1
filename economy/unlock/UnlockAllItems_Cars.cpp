/*
 * Links the unlock-all offer for cars to the garage page, adding a sound and a redraw message to
 * the base unlock.
 */
#include "economy/unlock/UnlockAllItems_Cars.h"

#include "core/sound/SoundSetting.h"
#include "economy/garage/Garage.h"
#include "engine/reflect/TypeBuilder.h"

void UnlockAllItems_Cars::SetGarage(ozm::Garage* garage, std::vector<std::shared_ptr<Car>> cars) {
    targetGarage = garage;
    SetDatas(std::move(cars));
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    // Must come first, so that the garage redraws from cars already marked as unlocked.
    UnlockAllItems_LimitGood<Car>::UnlockAllSuccess();
    SoundSetting::PlaySound("Buy");
    if (targetGarage)
        targetGarage->SendMessage("FreashPage", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void UnlockAllItems_Cars::Describe(engine::TypeBuilder<UnlockAllItems_Cars>& t) {
    DescribeBase(t);
    t.Field("targetGarage", &UnlockAllItems_Cars::targetGarage);
}
