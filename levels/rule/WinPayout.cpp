/*
 * Works out the payment and the panel's timing for a won level in one pass over the star flags,
 * updating the record as it goes.
 */
#include "levels/rule/WinPayout.h"

#include "core/records/LevelData.h"

namespace {

struct StarFields {
    RecordField<bool> LevelData::*complete;
    RecordField<int> LevelData::*firstBonus;
    RecordField<int> LevelData::*repeatBonus;
};

// Entry k belongs to star k + 1, the same order as starFlags and bonus.
constexpr StarFields kStars[3] = {
    {&LevelData::mission1complete, &LevelData::mission1bouns, &LevelData::mission1exBouns},
    {&LevelData::mission2complete, &LevelData::mission2bouns, &LevelData::mission2exBouns},
    {&LevelData::mission3complete, &LevelData::mission3bouns, &LevelData::mission3exBouns},
};

}  // namespace

WinPayout WinPayout::Settle(LevelData* record, const std::array<bool, 3>& starFlags) {
    WinPayout payout;
    for (int k = 0; k < 3; ++k) {
        if (!starFlags[k]) continue;
        payout.earned.push_back(k + 1);
        payout.winOverDelay += kPerStar;
        if (!record) continue;
        const StarFields& star = kStars[k];
        payout.bonus[k] = (record->*star.repeatBonus).get();
        // The mark makes the first-time bonus a single payment: with a repeat bonus of 50 and a
        // first bonus of 100, the first win pays 150 and later ones 50.
        if (!(record->*star.complete).get()) {
            record->*star.complete = true;
            payout.bonus[k] += (record->*star.firstBonus).get();
        }
    }
    payout.cup = payout.stars() == 3;
    if (payout.cup) {
        // Taken before kCup is added: three stars give 1.0 + 3 * 0.3 = 1.9 for the cup and 2.4 for
        // the end.
        payout.cupDelay = payout.winOverDelay;
        payout.winOverDelay += kCup;
    }
    if (record && record->nowStars.get() < payout.stars()) record->nowStars = payout.stars();
    return payout;
}
