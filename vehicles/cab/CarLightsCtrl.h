#pragma once
// Lamps for a vehicle without a cab, worked from the standard input package's virtual registry:
// an indicator side lights while steering that way with the pedal pressed, the brake lamps while
// "Jump" is held, and the reverse beeper sounds while backing up.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class CarLightsCtrl : public engine::Script {
public:
    std::vector<engine::Ref<engine::GameObject>> leftLight;
    std::vector<engine::Ref<engine::GameObject>> rightLight;
    std::vector<engine::Ref<engine::GameObject>> breakLight;

    bool isBackPlaying = false;

    void PlayBackSound();

    void Update() override;

    static void Describe(engine::TypeBuilder<CarLightsCtrl>& t);
};
