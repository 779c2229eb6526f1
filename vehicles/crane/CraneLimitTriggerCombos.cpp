/*
 * Turns touches on the six box sides into limits on the crane inputs, and lays the box out. The
 * two clamp methods zero the input components that push towards a touched side and leave the rest
 * as they are. Reversing exchanges the references of the horizontal sides, so the clamps need no
 * case of their own for it. The layout methods convert between limitSize and the sides' local
 * positions.
 */
#include "vehicles/crane/CraneLimitTriggerCombos.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void CraneLimitTriggerCombos::ClampBodyRotationInput(engine::Vector2& v) {
    // Touched stands before the sign test, so the side's list is purged on each call, even with
    // zero input. With only forward touched, (0.5, -0.8) becomes (0.5, 0).
    if (Touched(forward) && v.y < 0) v.y = 0;
    // Raising the arm draws the load back: a touched back side stops that, as the front side
    // stops lowering it.
    if (Touched(backward) && v.y > 0) v.y = 0;
    if (Touched(left) && v.x < 0) v.x = 0;
    if (Touched(right) && v.x > 0) v.x = 0;
    if (Touched(up) && v.y > 0) v.y = 0;
    if (Touched(down) && v.y < 0) v.y = 0;
}

void CraneLimitTriggerCombos::ClampStretchInput(engine::Vector2& v) {
    if (Touched(forward) && v.x > 0) v.x = 0;
    if (Touched(backward) && v.x < 0) v.x = 0;
    Touched(left);  // read for the purge only
    Touched(right);
    // Stretching counts as rising, and so does shortening the cord, hence the opposite signs. With
    // only up touched, (0.6, -0.4) becomes (0, 0), while (-0.6, 0.4) passes.
    if (Touched(up)) {
        if (v.x > 0) v.x = 0;
        if (v.y < 0) v.y = 0;
    }
    if (Touched(down)) {
        if (v.x < 0) v.x = 0;
        if (v.y > 0) v.y = 0;
    }
}

void CraneLimitTriggerCombos::ClearLimitTrigger(CraneLimitTrigger* side) {
    if (side) side->colliderList.clear();
}

void CraneLimitTriggerCombos::ClearTriggerColliderList() {
    for (auto* side : {&forward, &backward, &left, &right, &up, &down}) ClearLimitTrigger(side->get());
}

bool CraneLimitTriggerCombos::LimitFlag() {
    // The search ends at the first touched side, so the sides after it are not purged in this
    // call.
    for (auto* side : {&forward, &backward, &left, &right, &up, &down})
        if (Touched(*side)) return true;
    return false;
}

void CraneLimitTriggerCombos::Swap() {
    std::swap(forward, backward);
    std::swap(left, right);
}

void CraneLimitTriggerCombos::SetInverDiretion(bool flag) {
    // Swap is its own inverse: a repeated call with the same flag would undo the reversal if it
    // got past this test.
    if (flag == inReverse) return;
    inReverse = flag;
    Swap();
}

CraneLimitTrigger* CraneLimitTriggerCombos::FindLimitTrigger(const std::string& childName) const {
    // Only direct children are compared, by exact name, and the first match decides.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name == childName) return child->gameObject()->GetComponent<CraneLimitTrigger>();
    return nullptr;
}

void CraneLimitTriggerCombos::SearchChildLimitTrigger() {
    forward = FindLimitTrigger("Forward");
    backward = FindLimitTrigger("Backward");
    left = FindLimitTrigger("Left");
    right = FindLimitTrigger("Right");
    up = FindLimitTrigger("Up");
    down = FindLimitTrigger("Down");
    GetTriggerCombosSize();
}

void CraneLimitTriggerCombos::GetTriggerCombosSize() {
    float g = limitInterval.x;
    // A side's centre lies half the size plus the gap away from the middle: right at x = 1.1 with
    // gap 0.1 gives (1.1 - 0.1) * 2 = 2. fabs lets this work for a swapped side at a negative
    // coordinate. An axis whose side is missing keeps its old size.
    if (right) limitSize.x = (std::fabs(right->transform()->localPosition().x) - g) * 2;
    if (up) limitSize.y = (std::fabs(up->transform()->localPosition().y) - g) * 2;
    if (forward) limitSize.z = (std::fabs(forward->transform()->localPosition().z) - g) * 2;
}

void CraneLimitTriggerCombos::SetTriggerCombosSize() {
    bool wasReversed = inReverse;
    // The positions below belong to the unswapped names. Placing while reversed would send each
    // horizontal side's object to the opposite end, so the swap is undone first and repeated at
    // the end.
    if (wasReversed) {
        Swap();
        inReverse = false;
    }
    float g = limitInterval.x, t = limitInterval.y;
    float x = limitSize.x, y = limitSize.y, z = limitSize.z;
    auto place = [](const engine::Ref<CraneLimitTrigger>& side, engine::Vector3 at, engine::Vector3 scale) {
        if (!side) return;
        side->transform()->SetLocalPosition(at);
        side->transform()->SetLocalScale(scale);
    };
    // The inverse of GetTriggerCombosSize: z = 2 and gap 0.1 put forward at 1.1 and backward at
    // -1.1, both scaled to t along z.
    place(forward, {0, 0, z / 2 + g}, {x, y, t});
    place(backward, {0, 0, -(z / 2 + g)}, {x, y, t});
    place(left, {-(x / 2 + g), 0, 0}, {t, y, z});
    place(right, {x / 2 + g, 0, 0}, {t, y, z});
    place(up, {0, y / 2 + g, 0}, {x, t, z});
    place(down, {0, -(y / 2 + g), 0}, {x, t, z});
    if (wasReversed) {
        Swap();
        inReverse = true;
    }
}

void CraneLimitTriggerCombos::Describe(engine::TypeBuilder<CraneLimitTriggerCombos>& t) {
    t.Base<engine::Script>();
    t.Field("forward", &CraneLimitTriggerCombos::forward);
    t.Field("backward", &CraneLimitTriggerCombos::backward);
    t.Field("left", &CraneLimitTriggerCombos::left);
    t.Field("right", &CraneLimitTriggerCombos::right);
    t.Field("up", &CraneLimitTriggerCombos::up);
    t.Field("down", &CraneLimitTriggerCombos::down);
    t.Field("limitSize", &CraneLimitTriggerCombos::limitSize);
    t.Field("limitInterval", &CraneLimitTriggerCombos::limitInterval);
    t.Field("inReverse", &CraneLimitTriggerCombos::inReverse);
    t.Method("ClearTriggerColliderList", &CraneLimitTriggerCombos::ClearTriggerColliderList);
    t.Method("ResetTrigger", &CraneLimitTriggerCombos::ResetTrigger);
    t.Method("SetInverDiretion", &CraneLimitTriggerCombos::SetInverDiretion);
    t.Method("SearchChildLimitTrigger", &CraneLimitTriggerCombos::SearchChildLimitTrigger);
    t.Method("GetTriggerCombosSize", &CraneLimitTriggerCombos::GetTriggerCombosSize);
    t.Method("SetTriggerCombosSize", &CraneLimitTriggerCombos::SetTriggerCombosSize);
}
