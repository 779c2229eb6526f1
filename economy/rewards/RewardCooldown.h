#pragma once
// The stored cooldown of a rewarded-video button that limits the player: a cycle of `watchTimes`
// videos, then a wait of `waitTime` seconds on the timers' wall clock. Three values per keyword:
// keyword + "CanWatch" (1 open, 0 waiting), + "CanWatchTimes" (videos this cycle) and
// + "LastReTime" (when the wait ends); an empty keyword uses the bare names.
#include <string>

class RewardCooldown {
public:
    RewardCooldown(std::string keyWord, int watchTimes, float waitTime);

    bool IsOpen() const;
    // The end of the wait as stored, mended like a timer's due time.
    double LoadEnd() const;
    // Counts a rewarded video; true when it used up the cycle and the wait began. `end` is the
    // end of the wait written for it.
    bool CountVideo(double& end) const;
    void Open() const;

    std::string CanWatchKey() const { return keyWord_ + "CanWatch"; }
    std::string TimesKey() const { return keyWord_ + "CanWatchTimes"; }
    std::string EndKey() const { return keyWord_ + "LastReTime"; }

private:
    std::string keyWord_;
    int watchTimes_;
    double waitTime_;
};
