#pragma once
// The older reward panel: a doubled reward pays the panel's whole reward number whatever the
// share, rolls the panel's numbers up by the share and doubles the multiplier, then switches off
// the rewarded-ad component on its object and hides its watch-ad button. As with the newer
// panel the coins are credited and stored at once; the label and the rolls only show them.
#include "economy/rewards/RewardResponses.h"

class RewardResponses_Old : public RewardResponses {
public:
    void CoinRewardWithAnim(float pesent);
    // The same for the driving scene's rewarded-ad component.
    void CoinRewardWithAnimInGame(float pesent);

    static void Describe(engine::TypeBuilder<RewardResponses_Old>& t);

private:
    void PayWholeReward(float pesent, bool inGame);
    void HideWatchAdButton(bool inGame);
};
