#include "economy/daily/DailyBonusControl.h"

#include "engine/prefs/Prefs.h"

bool DailyBonusControl::HasGotAdsReward() {
    return engine::Prefs::GetInt(kHasGotAdsRewardKey, 0) != 0;
}
