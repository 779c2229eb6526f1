#pragma once
// A length (the distance to `targetConnect`, or a telescope's reach) that poses nothing itself:
// its connected items (the telescope's sections) all stand at the same percentage as the whole.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "vehicles/joints/JointItem.h"

namespace JointItems {

class LineItem : public JointItem {
public:
    engine::Ref<engine::Transform> targetConnect;
    engine::Vector3 targetPointLocalPosition;
    float initLength = 0.0f;

    // The range starts at `initLength` and grows by the range of every connected section.
    void CaculateLineItemLimit();
    void Init() override;
    void FreshItem() override;
    using JointItem::FreshItem;
    void SetCurrentValue(float value) override;
    static void Describe(engine::TypeBuilder<LineItem>& t);
};

}  // namespace JointItems
