#pragma once
// A joint item whose value is one component of its root's local scale: the piece stretches along
// one axis so that its end reaches `targetConnect` (`unitLength` is the piece's length at scale 1).
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "vehicles/joints/JointItem.h"

class ScaleLocalItem : public JointItems::JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float unitLength = 1.0f;

    void Init() override;
    // Without a target or with a unit length of 0 (logged once) the scale is left as it is.
    void FreshItem() override;
    using JointItem::FreshItem;
    void SetCurrentValue(float value) override;
    static void Describe(engine::TypeBuilder<ScaleLocalItem>& t);

private:
    bool warnedUnitLength_ = false;
};
