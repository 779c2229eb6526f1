#pragma once
// Moves a parent without moving its children: the direct children are shifted back by the
// parent's world displacement.
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class AnchorLocalPosition : public engine::Script {
public:
    engine::Vector3 anchorValue = engine::Vector3(1, 1, 1);
    engine::Vector3 targetPosition;

    // targetPosition = local position scaled by anchorValue (0 on an axis moves it to the parent's 0).
    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
    void Reset();

    static void Describe(engine::TypeBuilder<AnchorLocalPosition>& t);
};
