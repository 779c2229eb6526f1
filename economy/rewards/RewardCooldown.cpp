/*
 * Keeps a limited watch cycle in preferences: CountVideo counts towards the limit and closes the
 * cycle, IsOpen reads the flag, and Open sets it again once the caller finds the wait over.
 */
#include "economy/rewards/RewardCooldown.h"

#include "economy/timers/TimerClock.h"
#include "engine/prefs/Prefs.h"

RewardCooldown::RewardCooldown(std::string keyWord, int watchTimes, float waitTime)
    : keyWord_(std::move(keyWord)),
      watchTimes_(watchTimes),
      waitTime_(TimerClock::SanePeriod(waitTime, 600.0, "Video cooldown")) {}

bool RewardCooldown::IsOpen() const {
    return engine::Prefs::GetInt(CanWatchKey(), 1) == 1;
}

double RewardCooldown::LoadEnd() const {
    return TimerClock::LoadDue(EndKey(), waitTime_);
}

bool RewardCooldown::CountVideo(double& end) const {
    // The end is written on each video, not just the one that closes the cycle.
    end = TimerClock::Arm(EndKey(), waitTime_);
    int times = engine::Prefs::GetInt(TimesKey(), 0) + 1;
    // With watchTimes 3, the first two videos store 1 and 2; the third closes the cycle and resets
    // the count to 0.
    if (times < watchTimes_) {
        engine::Prefs::SetInt(TimesKey(), times);
        return false;
    }
    engine::Prefs::SetInt(CanWatchKey(), 0);
    engine::Prefs::SetInt(TimesKey(), 0);
    return true;
}

void RewardCooldown::Open() const {
    engine::Prefs::SetInt(CanWatchKey(), 1);
}
