#pragma once
// A joint item whose value is one Euler angle (degrees) of its root's local rotation. A full-turn
// joint (a range of exactly 360) driven by direction turns freely, wrapping round; given a target
// it goes there within its limits.
#include "vehicles/joints/JointItem.h"

namespace JointItems {

class RotateLocalItem : public JointItem {
public:
    bool unlimit = false;

    bool CheckRotationLoop() const;
    void ToggleUnlimit(bool unlimitFlag) { unlimit = unlimitFlag; }
    // low + ((v - low) mod 360), the modulo taken into [0, 360) also for angles below low.
    float Wrap(float value) const;

    bool CheckEndActionFlag(float& value, float lowLimit, float highLimit) override;
    void SetActionDirection(int targetDirection, float newTargetValue) override;
    void SetTargetValue(float value, bool immediatelyFlag) override;
    void SetCurrentValue(float value) override;
    using JointItem::CheckEndActionFlag;
    using JointItem::SetActionDirection;
    using JointItem::SetTargetValue;

    static void Describe(engine::TypeBuilder<RotateLocalItem>& t);
};

}  // namespace JointItems
