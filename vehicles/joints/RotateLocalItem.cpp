/*
 * Turns the root to Euler angles kept in a stored vector and switches between two ways of moving.
 * While the item is unlimited and its range is exactly 360, values wrap and no end is ever
 * reported; otherwise the base's end check decides.
 */
#include "vehicles/joints/RotateLocalItem.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"

namespace JointItems {

bool RotateLocalItem::CheckRotationLoop() const { return unlimit && Length() == 360.0f; }

float RotateLocalItem::Wrap(float value) const {
    // With a low limit of -180, 190 leaves 370 mod 360 = 10 and gives -170; -190 leaves -10,
    // becomes 350 and gives 170.
    float turn = std::fmod(value - actionLimit.x, 360.0f);
    if (turn < 0) turn += 360.0f;
    if (turn >= 360.0f) turn = 0.0f;  // a tiny negative remainder rounds up to 360
    return actionLimit.x + turn;
}

bool RotateLocalItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
    if (CheckRotationLoop()) {
        value = Wrap(value);
        return false;
    }
    return JointItem::CheckEndActionFlag(value, lowLimit, highLimit);
}

void RotateLocalItem::SetActionDirection(int targetDirection, float newTargetValue) {
    // Repeating the target already held leaves the flag as it was.
    if (Length() == 360.0f && targetValue != newTargetValue) unlimit = true;
    JointItem::SetActionDirection(targetDirection, newTargetValue);
}

void RotateLocalItem::SetTargetValue(float value, bool immediatelyFlag) {
    // A gradual move ends free turning, so the limits count again.
    if (!immediatelyFlag) unlimit = false;
    JointItem::SetTargetValue(value, immediatelyFlag);
}

void RotateLocalItem::SetCurrentValue(float value) {
    if (CheckRotationLoop()) value = Wrap(value);
    JointItem::SetCurrentValue(value);
    if (engine::Transform* root = Root()) root->SetLocalRotation(engine::Quaternion::Euler(actionCurrentValue));
    FreshConnectedItem();
}

void RotateLocalItem::Describe(engine::TypeBuilder<RotateLocalItem>& t) {
    t.Base<JointItem>();
    t.Field("unlimit", &RotateLocalItem::unlimit);
    t.Method("ToggleUnlimit", &RotateLocalItem::ToggleUnlimit);
}

}  // namespace JointItems
