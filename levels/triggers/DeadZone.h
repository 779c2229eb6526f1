#pragma once
// A place the vehicle must not be: entering it, and leaving it as well, starts the accident
// sequence (the level rule opens its fail panel only once).
#include "engine/math/Color.h"
#include "levels/triggers/FootprintZone.h"

class DeadZone : public FootprintZone {
public:
    engine::Color color{1, 0, 0, 0.5f};  // how the level editor draws the volume

    void FootprintEntered() override;
    void FootprintLeft() override;

    static void Describe(engine::TypeBuilder<DeadZone>& t);
};
