#pragma once
// Near a side mission: while the vehicle is inside, the mission arrow turns red and points at
// the side targets; leaving turns it back to the main targets.
#include "levels/triggers/FootprintZone.h"

class OtherMissionTrigger : public FootprintZone {
public:
    void FootprintEntered() override;
    void FootprintLeft() override;

    static void Describe(engine::TypeBuilder<OtherMissionTrigger>& t);
};
