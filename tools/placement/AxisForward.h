#pragma once
// Keeps its object aimed at a target, upright to its own hierarchy's top, turned by a fixed
// angle about its forward axis (for models whose front is not their z axis).
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class AxisForward : public engine::Script {
public:
    engine::Ref<engine::Transform> targetTransform;
    float rotationAdjust = 0.0f;

    void Update() override;
    void LookForwardWithAxis();

    static void Describe(engine::TypeBuilder<AxisForward>& t);
};
