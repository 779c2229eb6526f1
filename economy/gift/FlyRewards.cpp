/*
 * Turns the weights in `actionList` into intervals in `actionRateList`, entry k of one describing
 * entry k of the other, and picks an action by seeing which interval a random number falls in. The
 * two lists must change together, which is why SetActionList and AddActionList both end in
 * RebuildRates. InvokeRandomAction tries the first reward before it draws.
 */
#include "economy/gift/FlyRewards.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "ui/rewards/GetRewardAnim.h"

void FlyRewards::ActionConfigure::Describe(engine::TypeBuilder<ActionConfigure>& t) {
    t.Field("weight", &ActionConfigure::weight);
    t.Field("action", &ActionConfigure::action);
}

void FlyRewards::Start() {
    // A list filled in from outside has no intervals yet, so it is passed through SetActionList;
    // taking the argument by value keeps moving the member into itself harmless.
    if (!actionList.empty()) SetActionList(std::move(actionList));
}

void FlyRewards::SetActionList(std::vector<ActionConfigure> actions) {
    actionList = std::move(actions);
    RebuildRates();
}

void FlyRewards::AddActionList(std::function<void()> action, float weight) {
    ActionConfigure entry;
    entry.weight = weight;
    entry.action.AddListener(std::move(action));
    actionList.push_back(std::move(entry));
    RebuildRates();
}

// Lays the weights end to end, then divides by their sum. Weights 1, 3 and -2 give (0, 1, 1), (1,
// 4, 3) and (4, 4, 0) with sum 4, and so end as (0, 0.25, 0.25), (0.25, 1, 0.75) and (1, 1, 0).
void FlyRewards::RebuildRates() {
    actionRateList.clear();
    float sum = 0.0f;
    for (const ActionConfigure& entry : actionList) {
        const float w = std::max(0.0f, entry.weight);  // a negative weight owns no share
        actionRateList.emplace_back(sum, sum + w, w);
        sum += w;
    }
    if (sum <= 0.0f) {
        if (!actionList.empty()) engine::LogWarning("FlyRewards: no reward has a positive weight", this);
        // Empty intervals make every lookup return -1, and leaving here avoids dividing by zero.
        for (auto& rate : actionRateList) rate = engine::Vector3(0, 0, 0);
        return;
    }
    for (auto& rate : actionRateList) rate = rate / sum;
}

// The start is included and the end is not, so neighbours never both match: with a border at 0.25,
// r = 0.25 belongs to the later entry. An entry of zero width cannot match.
int FlyRewards::ActionIndexAt(float r) const {
    for (size_t k = 0; k < actionRateList.size(); ++k)
        if (actionRateList[k].x <= r && r < actionRateList[k].y) return static_cast<int>(k);
    return -1;
}

// A draw from [0, 1): the last entry's share ends at 1, which no draw reaches.
int FlyRewards::GetRandomActionIndex() {
    // A float holds every whole number up to 2^24 exactly, so the largest draw is 16777215 /
    // 16777216 and does not round up to 1.
    constexpr int kSteps = 1 << 24;
    const float r = static_cast<float>(engine::Random::Range(0, kSteps)) / static_cast<float>(kSteps);
    return ActionIndexAt(r);
}

void FlyRewards::InvokeRandomAction() {
    if (firstRewardAction.weight > 0.0f) {
        // Zeroed whether or not the reward is given, so this object tries it once; later calls go
        // straight to the draw.
        firstRewardAction.weight = 0.0f;
        // With `onlyFirstGiftReward` off, the stored mark is ignored and the first reward is given
        // even if an earlier run gave it.
        if (!onlyFirstGiftReward || engine::Prefs::GetInt(GiftFlyRewardFirstTimePrefsKey, 0) == 0) {
            engine::Prefs::SetInt(GiftFlyRewardFirstTimePrefsKey, 1);
            firstRewardAction.action.Invoke();
            engine::Log(GiftFlyRewardFirstTimePrefsKey, this);
            return;
        }
    }
    const int k = GetRandomActionIndex();
    engine::Log("Random Action Index " + std::to_string(k) + " --> TIme  " + std::to_string(engine::Time::time), this);
    if (k < 0) {
        engine::LogError("Null Action", this);
        return;
    }
    actionList[k].action.Invoke();
}

void FlyRewards::PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                                std::function<void()> rewardValueAction) {
    if (!rewardValueText || !anim) {
        if (rewardValueAction) rewardValueAction();
        return;
    }
    rewardValueText->text = "+" + std::to_string(count);
    anim->PlayAnim();
    engine::Ref<GetRewardAnim> owner(anim);
    // The callback is moved into the delayed call, which outlives this function; the test inside
    // is needed because calling an empty std::function throws.
    kits::Tweens::DelayedCall(anim->animTime, [action = std::move(rewardValueAction)] {
        if (action) action();
    }, true);
}

void FlyRewards::Describe(engine::TypeBuilder<FlyRewards>& t) {
    t.Base<engine::Script>();
    t.Field("actionList", &FlyRewards::actionList);
    t.Field("firstRewardAction", &FlyRewards::firstRewardAction);
    t.Field("onlyFirstGiftReward", &FlyRewards::onlyFirstGiftReward);
    t.Field("GiftFlyRewardFirstTimePrefsKey", &FlyRewards::GiftFlyRewardFirstTimePrefsKey);
    t.Method("InvokeRandomAction", &FlyRewards::InvokeRandomAction);
}
