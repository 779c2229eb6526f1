#pragma once
// One day of the daily-bonus row. The base pays through the two events bound in the scene and
// animates nothing; day items with looks derive from it.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Script.h"

class OneDayItem : public engine::Script {
public:
    engine::Event todayReward;     // pays the button reward
    engine::Event watchADsReward;  // pays the video reward

    virtual void Int() {}
    // The reward's animation; `callBack` runs when it is over.
    virtual void GetNomalReward(std::function<void()> callBack) { if (callBack) callBack(); }
    virtual void GetADsReward(std::function<void()> callBack) { if (callBack) callBack(); }
    virtual void SetGetNomalReward(bool) {}
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward);

    void Awake() override { Int(); }

    static void Describe(engine::TypeBuilder<OneDayItem>& t);
};
