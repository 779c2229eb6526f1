/*
 * Fills the reward draw with this game's single prize and carries out the prizes themselves.
 * InitGiftRewardActions hands FlyRewards a callback that leads to AddOil or AddEnergy; each of
 * these shows a dialog tip, and its OK starts the label's flight through PlayRewardAnim, which
 * makes the credit at the end. AddMoney skips the dialog and goes straight to the flight.
 */
#include "economy/gift/FlyRewardsDemo.h"

#include <string>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "economy/gift/DialogPanel_FlyReward.h"
#include "economy/gift/FlyRewards.h"
#include "economy/timers/OilAdder.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "levels/modes/ModeInfo.h"
#include "ui/rewards/GetRewardAnim.h"

namespace {
std::string At() { return " --> TIme " + std::to_string(engine::Time::time); }
}  // namespace

void FlyRewardsDemo::InitGiftRewardActions() {
    // Start and the registered method can both get here; the flag keeps a second call from hiding
    // labels in mid-flight or replacing the list.
    if (InitRewardFlag) return;
    InitRewardFlag = true;
    for (engine::Text* label : {moneyRewardText.get(), goldRewardText.get(), hpRewardText.get(), oilRewardText.get(),
                                energyRewardText.get()})
        if (label && label->gameObject()->activeSelf()) label->gameObject()->SetActive(false);
    if (!FlyRewardsAciton) return;
    // The mode is read once and copied into the callback, so the prize follows the mode at set-up,
    // not the one at the time of the draw.
    const bool freeRide = ModeInfo::GetSington()->IsInFreeMode();
    engine::Ref<FlyRewardsDemo> self(this);
    std::vector<FlyRewards::ActionConfigure> entries(1);
    // As the only entry it owns the whole interval from 0 to 1 whatever its positive weight, so
    // every draw lands on it. SetActionList replaces any list already there.
    entries[0].weight = 100;
    entries[0].action.AddListener([self, freeRide] {
        if (!self) return;
        if (freeRide)
            self->AddOil(100);
        else
            self->AddEnergy(100);
    });
    FlyRewardsAciton->SetActionList(std::move(entries));
}

// Nothing is credited until the player presses OK, and without a dialog the call ends after the
// log line. A percent of 100 or more reads "You got full Gas.", while 40 reads "You got 40% Gas."
void FlyRewardsDemo::AddOil(int percent) {
    engine::Log("AddOil " + std::to_string(percent) + At(), this);
    if (!dialogPanel_FlyReward) return;
    engine::Ref<FlyRewardsDemo> self(this);
    const std::string text = percent >= 100 ? "You got full Gas." : "You got " + std::to_string(percent) + "% Gas.";
    dialogPanel_FlyReward->ShowInfo(text, [self, percent] {
        if (!self) return;
        // The credit captures the percent but not this object, so it is still made if this object
        // goes away during the flight. The fuel object is looked up at that moment and may be
        // missing.
        FlyRewards::PlayRewardAnim(percent, self->oilRewardText.get(), self->oilRewarAnim.get(), [percent] {
            if (OilAdder* fuel = OilAdder::GetSington()) fuel->WatchADsdPlayerLife(static_cast<float>(percent));
        });
    }, true, nullptr, nullptr, nullptr);
}

// Takes the same path as AddOil, with the energy label and a static call for the credit, so no
// object has to be found when the flight ends.
void FlyRewardsDemo::AddEnergy(int percent) {
    engine::Log("AddEnergy " + std::to_string(percent) + At(), this);
    if (!dialogPanel_FlyReward) return;
    engine::Ref<FlyRewardsDemo> self(this);
    const std::string text =
        percent >= 100 ? "You got full Energy." : "You got " + std::to_string(percent) + "% Energy.";
    dialogPanel_FlyReward->ShowInfo(text, [self, percent] {
        if (!self) return;
        FlyRewards::PlayRewardAnim(percent, self->energyRewardText.get(), self->energyRewarAnim.get(),
                                   [percent] { PPSystem::AddByWatchAd(percent); });
    }, true, nullptr, nullptr, nullptr);
}

void FlyRewardsDemo::AddMoney(int count) {
    engine::Log("AddMoneu " + std::to_string(count) + At(), this);
    FlyRewards::PlayRewardAnim(count, moneyRewardText.get(), moneyRewarAnim.get(), [count] {
        // The user record is fetched when the flight ends, so the coins go to the record in use
        // then; with no record nothing is added.
        if (std::shared_ptr<UserData> user = Main::Sington()->GetUserData()) user->money += count;
    });
}

void FlyRewardsDemo::Describe(engine::TypeBuilder<FlyRewardsDemo>& t) {
    t.Base<engine::Script>();
    t.Field("dialogPanel_FlyReward", &FlyRewardsDemo::dialogPanel_FlyReward);
    t.Field("FlyRewardsAciton", &FlyRewardsDemo::FlyRewardsAciton);
    t.Field("moneyRewardText", &FlyRewardsDemo::moneyRewardText);
    t.Field("goldRewardText", &FlyRewardsDemo::goldRewardText);
    t.Field("hpRewardText", &FlyRewardsDemo::hpRewardText);
    t.Field("oilRewardText", &FlyRewardsDemo::oilRewardText);
    t.Field("energyRewardText", &FlyRewardsDemo::energyRewardText);
    t.Field("moneyRewarAnim", &FlyRewardsDemo::moneyRewarAnim);
    t.Field("goldRewarAnim", &FlyRewardsDemo::goldRewarAnim);
    t.Field("hpRewarAnim", &FlyRewardsDemo::hpRewarAnim);
    t.Field("oilRewarAnim", &FlyRewardsDemo::oilRewarAnim);
    t.Field("energyRewarAnim", &FlyRewardsDemo::energyRewarAnim);
    t.Method("InitGiftRewardActions", &FlyRewardsDemo::InitGiftRewardActions);
    t.Method("AddMoney", &FlyRewardsDemo::AddMoney);
    t.Method("AddOil", &FlyRewardsDemo::AddOil);
    t.Method("AddEnergy", &FlyRewardsDemo::AddEnergy);
}
