#pragma once
// Turns the back view 45 degrees aside while the vehicle is near a parking bay, so the driver
// sees the bay's lines past the vehicle's flank.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class SmoothFollow;

class CarBackCameraDeal : public engine::Script {
public:
    bool useAngel = false;  // set by the level rule
    engine::Ref<SmoothFollow> followcamera;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CarBackCameraDeal>& t);
};
