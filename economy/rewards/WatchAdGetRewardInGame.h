#pragma once
// The cooldown video button of the driving scene: the same cycle and wait, its button effects
// always on, a short countdown ("9:5") and a no-ad tip of its own.
#include "economy/rewards/WatchAdGetReward.h"

class WatchAdGetRewardInGame : public WatchAdGetReward {
public:
    void OnNoAD();

    static void Describe(engine::TypeBuilder<WatchAdGetRewardInGame>& t);

protected:
    bool AddsButtonEffects() const override { return true; }
    std::string Countdown(double seconds) const override;
};
