#pragma once
// One half of a hydraulic strut: it keeps looking at its other half (`targetConnect`) and gives it
// its own rotation, so both stay aligned while the arm moves. It has no value of its own.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "vehicles/joints/JointItem.h"

namespace JointItems {

class TowardSupportItem : public JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    bool rotationAdjust = false;
    engine::Vector3 rotationAdjustValue;

    void TowardLookAtForward();
    // Editor set-up: the target is the sibling named like this object with "Root" replaced by
    // "Target".
    void Reset() override;
    void Init() override;
    void FreshItem() override;
    using JointItem::FreshItem;
    static void Describe(engine::TypeBuilder<TowardSupportItem>& t);
};

}  // namespace JointItems
