/*
 * Measures the distance from the root to a target in the root's local space and spreads it over
 * the connected items. The distance becomes a percentage of this item's own range, and each
 * connected item is sent to that same percentage of its range.
 */
#include "vehicles/joints/LineItem.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace JointItems {

void LineItem::CaculateLineItemLimit() {
    // Both ends restart at initLength, so a repeated call does not add up: initLength 2 with
    // sections of 3 and 4 gives 2 to 9.
    actionLimit = {initLength, initLength};
    for (const auto& item : connectedItems)
        if (item) actionLimit.y += item->Length();
}

void LineItem::Init() { CaculateLineItemLimit(); }

void LineItem::FreshItem() {
    engine::Transform* root = Root();
    if (!root || !targetConnect) return;
    engine::Vector3 p = root->InverseTransformPoint(targetConnect->position());
    LocalScalePositionToNormalScale(p);
    targetPointLocalPosition = p;
    SetCurrentValue(p.magnitude());
}

void LineItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    float percent = GetPercentValue();
    for (const auto& item : connectedItems)
        if (item) item->SetTargetValue(item->GetValueFromPercent(percent), true);
}

void LineItem::Describe(engine::TypeBuilder<LineItem>& t) {
    t.Base<JointItem>();
    t.Field("targetConnect", &LineItem::targetConnect);
    t.Field("targetPointLocalPosition", &LineItem::targetPointLocalPosition);
    t.Field("initLength", &LineItem::initLength);
    t.Method("CaculateLineItemLimit", &LineItem::CaculateLineItemLimit);
}

}  // namespace JointItems
