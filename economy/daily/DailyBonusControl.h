#pragma once
// The daily-bonus window: a row of day items; each calendar day today's button reward and a
// second reward after a rewarded video can each be taken once. Consecutive days move the day
// index along the row, a missed day starts it again, and at the end of the row it either starts
// again or stays on the last day.
//
// Days are calendar day numbers (days since 1970 in local time), so a run goes on across New Year.
// A claim pays and is stored at once, in one group of writes; the day item's animation only
// follows it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
}
class OneDayItem;
class RewardWatchAdButtonItem;

class DailyBonusControl : public engine::Script {
public:
    enum class loopType { continueLastDay = 0, restart = 1 };

    static constexpr std::string_view kHasGotAdsRewardKey = "HasGotADsReward";
    // The calendar day on which the day index last moved, so a second opening before a claim
    // leaves it where the first one put it.
    static constexpr std::string_view kIndexMovedOnKey = "DayNumberMovedOn";

    loopType dayLoop = loopType::restart;
    std::vector<engine::Ref<OneDayItem>> dayList;
    engine::Ref<RewardWatchAdButtonItem> watchAdToGetMoreReward;
    engine::Ref<engine::Button> getRewardButton;
    std::string NowDay = "NowDay";
    std::string DayNumber = "DayNumber";
    std::string HasGotReward = "HasGotReward";
    std::string HasGotADsReward = "HasGotADsReward";

    // Raised after every claim; lives for the whole run, subscribers remove themselves.
    static inline engine::ListenerList<> OnGetReward;

    void Start() override;

    void CheckIsNewDay();
    void FreshDayState();
    void OnClickGetRewards();
    void GetRewards(bool nomalReward, bool watchAdsReward);
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards();
    void OnClickWatchVideo(RewardWatchAdButtonItem* target);
    void FinishWatchAd();
    bool HasGot_NomalReward() const;
    bool HasGot_ADsReward() const;
    void SearchDays();

    // The stored ints are not 0; a missing key reads as false.
    static bool HasGotNomalReward();
    static bool HasGotAdsReward();
    // True once per calendar day: the garage opens the window by itself on the day's first visit.
    static bool TodayIsFirstEnterGame();

    static void Describe(engine::TypeBuilder<DailyBonusControl>& t);

private:
    void SetScale(engine::Component* target, float scale);
    OneDayItem* Today() const;
};
