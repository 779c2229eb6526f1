/*
 * Writes its stored vector to the root's local position after the base has taken in a new value,
 * then refreshes the connected items.
 */
#include "vehicles/joints/MoveLocalItem.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void MoveLocalItem::Init() {
    // Seeds all three components, because SetCurrentValue writes the whole vector back.
    if (engine::Transform* root = Root()) actionCurrentValue = root->localPosition();
}

void MoveLocalItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    if (engine::Transform* root = Root()) root->SetLocalPosition(actionCurrentValue);
    FreshConnectedItem();
}

void MoveLocalItem::Describe(engine::TypeBuilder<MoveLocalItem>& t) { t.Base<JointItems::JointItem>(); }
