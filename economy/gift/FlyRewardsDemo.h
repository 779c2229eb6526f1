#pragma once
// What the flying gift gives in this game: a full tank in free ride, full stamina in the career,
// announced in the gift dialog and credited after the reward label's flight, once the player has
// confirmed it. Coins are a reward it can give too.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}
class DialogPanel_FlyReward;
class FlyRewards;
class GetRewardAnim;

class FlyRewardsDemo : public engine::Script {
public:
    engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
    engine::Ref<FlyRewards> FlyRewardsAciton;
    engine::Ref<engine::Text> moneyRewardText, goldRewardText, hpRewardText, oilRewardText, energyRewardText;
    engine::Ref<GetRewardAnim> moneyRewarAnim, goldRewarAnim, hpRewarAnim, oilRewarAnim, energyRewarAnim;
    bool InitRewardFlag = false;

    void Start() override { InitGiftRewardActions(); }
    void InitGiftRewardActions();
    void AddMoney(int count);
    void AddOil(int percent);
    void AddEnergy(int percent);

    static void Describe(engine::TypeBuilder<FlyRewardsDemo>& t);
};
