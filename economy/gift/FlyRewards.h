#pragma once
// The gift's reward draw: entries with weights, each owning a share of [0, 1) in proportion to its
// weight, and one draw that runs the entry it lands in. A first reward may be given instead, once
// per installation. Entries without a positive weight are never drawn; a list without any gives
// nothing and says so.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}
class GetRewardAnim;

class FlyRewards : public engine::Script {
public:
    struct ActionConfigure {
        float weight = 0.0f;
        engine::Event action;
        static void Describe(engine::TypeBuilder<ActionConfigure>& t);
    };

    std::vector<ActionConfigure> actionList;
    std::vector<engine::Vector3> actionRateList;  // start, end, share of each entry
    ActionConfigure firstRewardAction;
    bool onlyFirstGiftReward = true;
    std::string GiftFlyRewardFirstTimePrefsKey = "GiftFlyRewardFirstReward";

    void Start() override;
    void SetActionList(std::vector<ActionConfigure> actions);
    void AddActionList(std::function<void()> action, float weight);
    int GetRandomActionIndex();
    // The entry whose share holds r, r in [0, 1); -1 for none.
    int ActionIndexAt(float r) const;
    void InvokeRandomAction();

    // "+count" on the label and its flight, then the credit once the flight is over (real time);
    // without a label or text the credit runs at once.
    static void PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                               std::function<void()> rewardValueAction);

    static void Describe(engine::TypeBuilder<FlyRewards>& t);

private:
    void RebuildRates();
};
