#pragma once
// A stretch where collisions count against the no-hit star task: the mission state's flag is set
// while the vehicle is inside. Zones keep no count, so leaving one of two overlapping zones
// clears the flag although the vehicle is still in the other.
#include "levels/triggers/FootprintZone.h"

class CanNotHitTrigger : public FootprintZone {
public:
    void FootprintEntered() override;
    void FootprintLeft() override;

    static void Describe(engine::TypeBuilder<CanNotHitTrigger>& t);

private:
    void SetInside(bool inside);
};
