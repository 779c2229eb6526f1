/*
 * Applies adjustValue to one property of the transform, as picked by the three enums. Adjust sends
 * setting and multiplying through CurrentValue and SetCurrentValue, while adding in World or Self
 * space changes the world position or rotation directly. Adding and multiplying start from the
 * present transform, so repeated calls accumulate.
 */
#include "tools/placement/TransformAdjust.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Quaternion;
using engine::Vector3;

Vector3 TransformAdjust::CurrentValue() const {
    const engine::Transform* t = transform();
    // Self and Local both take the local branch here; only the addition in Adjust tells them
    // apart.
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position: return world ? t->position() : t->localPosition();
        case TransformProperties::Rotaition: return world ? t->eulerAngles() : t->localEulerAngles();
        // Scale is read and written as local scale whatever the space.
        default: return t->localScale();
    }
}

void TransformAdjust::SetCurrentValue(Vector3 v) {
    engine::Transform* t = transform();
    const bool world = targetSpace == TransformAdjustSpace::World;
    switch (targetProperties) {
        case TransformProperties::Position:
            world ? t->SetPosition(v) : t->SetLocalPosition(v);
            break;
        case TransformProperties::Rotaition:
            world ? t->SetRotation(Quaternion::Euler(v)) : t->SetLocalRotation(Quaternion::Euler(v));
            break;
        default: t->SetLocalScale(v);
    }
}

void TransformAdjust::Adjust() {
    engine::Transform* t = transform();
    switch (targetCaculation) {
        case TransformAdjustCalculation::SetValue: SetCurrentValue(adjustValue); return;
        case TransformAdjustCalculation::multiply: SetCurrentValue(Vector3::Scale(CurrentValue(), adjustValue)); return;
        case TransformAdjustCalculation::Addition: break;
    }
    const bool world = targetSpace == TransformAdjustSpace::World;
    const bool self = targetSpace == TransformAdjustSpace::Self;
    if (targetProperties == TransformProperties::Position && (world || self)) {
        // Self turns adjustValue by the object's rotation first: for an object at z 5 turned half
        // round about y, (0, 0, 2) leads to z 3, while World leads to z 7.
        t->SetPosition(t->position() + (world ? adjustValue : t->rotation() * adjustValue));
    } else if (targetProperties == TransformProperties::Rotaition && (world || self)) {
        Quaternion turn = Quaternion::Euler(adjustValue);
        // Multiplying on the left turns about the world axes, on the right about the object's own
        // axes.
        t->SetRotation(world ? turn * t->rotation() : t->rotation() * turn);
    } else {
        // Reached by Local space and by scale in any space; a Local rotation adds Euler angles
        // here instead of composing turns.
        SetCurrentValue(CurrentValue() + adjustValue);
    }
}

void TransformAdjust::Describe(engine::TypeBuilder<TransformAdjust>& t) {
    t.Base<engine::Script>();
    t.Field("targetSpace", &TransformAdjust::targetSpace);
    t.Field("targetProperties", &TransformAdjust::targetProperties);
    t.Field("targetCaculation", &TransformAdjust::targetCaculation);
    t.Field("adjustValue", &TransformAdjust::adjustValue);
    t.Method("Adjust", &TransformAdjust::Adjust);
}
