#pragma once
// The rolling coin counter: feeds the player's coins to the rolling number every 0.5 s, on real
// time while the game is paused, so it follows a reward also behind a pause panel.
#include "ui/rewards/NumberShowWithAnim.h"

class moneyShow : public NumberShowWithAnim {
public:
    engine::Routine DoUpdate() override;

    static void Describe(engine::TypeBuilder<moneyShow>& t);
};
