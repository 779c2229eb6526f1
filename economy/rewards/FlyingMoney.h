#pragma once
// A flying coin label of its own: the reward label's three stages with a shorter rise (20 units
// in 40 % of the time, where the label rises 40 in half of it).
#include "ui/rewards/GetRewardAnim.h"

class FlyingMoney : public GetRewardAnim {
public:
    FlyingMoney() {
        moveUpDistance = 20.0f;
        moveUpTimePecent = 0.4f;
    }

    static void Describe(engine::TypeBuilder<FlyingMoney>& t);
};
