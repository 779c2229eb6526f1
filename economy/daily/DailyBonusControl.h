#pragma once
// The daily bonus as the menus see it: the event raised after every claim of a daily reward
// (the normal one and the watch-ad one), and whether today's watch-ad reward has been taken.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Script.h"

class DailyBonusControl : public engine::Script {
public:
    static constexpr std::string_view kHasGotAdsRewardKey = "HasGotADsReward";

    // Lives for the whole run: subscribers remove themselves when they go.
    static inline engine::ListenerList<> OnGetReward;

    // The stored int is not 0; a missing key reads as false.
    static bool HasGotAdsReward();
};
