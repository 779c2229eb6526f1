/*
 * Stretches the root until a piece of known length spans the distance to its target, then
 * refreshes the connected items. FreshItem measures in the root's own space, so the current scale
 * affects the reading and has to be taken out before the new scale is worked out.
 */
#include "vehicles/joints/ScaleLocalItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void ScaleLocalItem::Init() {
    if (engine::Transform* root = Root()) actionCurrentValue = root->localScale();
}

void ScaleLocalItem::FreshItem() {
    engine::Transform* root = Root();
    if (!root || !targetConnect) return;
    if (unitLength == 0.0f) {
        if (!warnedUnitLength_)
            engine::LogWarning(gameObject()->name + ": ScaleLocalItem with a unit length of 0 cannot reach its target",
                               this);
        warnedUnitLength_ = true;
        return;
    }
    // A scale of 0 on an axis cannot be inverted, so the piece is opened to 1 before the target is
    // converted to local space.
    if (GetCurrentValue() == 0.0f) SetCurrentValue(1.0f);
    engine::Vector3 p = root->InverseTransformPoint(targetConnect->position());
    LocalScalePositionToNormalScale(p);
    targetPointLocalPosition = p;
    // A distance of 6 with a unitLength of 2 gives a scale of 3.
    SetCurrentValue(p.magnitude() / unitLength);
}

void ScaleLocalItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    if (engine::Transform* root = Root()) root->SetLocalScale(actionCurrentValue);
    FreshConnectedItem();
}

void ScaleLocalItem::Describe(engine::TypeBuilder<ScaleLocalItem>& t) {
    t.Base<JointItems::JointItem>();
    t.Field("targetConnect", &ScaleLocalItem::targetConnect);
    t.Field("targetPointLocalPosition", &ScaleLocalItem::targetPointLocalPosition);
    t.Field("unitLength", &ScaleLocalItem::unitLength);
}
