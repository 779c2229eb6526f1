#pragma once
// Registers its object's sound with the game's sound settings, so it follows the effects mute
// and falls silent while game time is frozen.
#include "engine/core/Script.h"

class CarAudioDeal : public engine::Script {
public:
    void Start() override;

    static void Describe(engine::TypeBuilder<CarAudioDeal>& t);
};
