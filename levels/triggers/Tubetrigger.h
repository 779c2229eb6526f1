#pragma once
// A tunnel: inside it the rain is hidden (the level rule decides whether it rains at all).
#include "levels/triggers/FootprintZone.h"

class Tubetrigger : public FootprintZone {
public:
    void FootprintEntered() override;
    void FootprintLeft() override;

    static void Describe(engine::TypeBuilder<Tubetrigger>& t);
};
