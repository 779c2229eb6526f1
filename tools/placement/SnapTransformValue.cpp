/*
 * Rounds the local transform to a step on demand; nothing here runs per frame. Each Snap method
 * reads one quantity, rounds it axis by axis through snapVector3 and snapFloat, and writes it
 * back; SnapValue runs all three.
 */
#include "tools/placement/SnapTransformValue.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Vector3;

float SnapTransformValue::snapFloat(float value, float unit) {
    // Written as a negated test so that a NaN unit also returns the value unchanged.
    if (!(unit > 0)) return value;
    // The cast cuts toward zero, and the quotient has to fit in a long long. With unit 5, 7.6
    // gives 5 and -7.6 gives -5, which the next two lines move to 10 and -10.
    float a = static_cast<float>(static_cast<long long>(value / unit)) * unit;
    if (value - a > unit * 0.5f) a += unit;
    // Serves negative values; one raised by the line above is now less than half a unit below a,
    // so it is not lowered again.
    return value - a < -unit * 0.5f ? a - unit : a;
}

Vector3 SnapTransformValue::snapVector3(Vector3 v, Vector3 unit) {
    return Vector3(snapFloat(v.x, unit.x), snapFloat(v.y, unit.y), snapFloat(v.z, unit.z));
}

void SnapTransformValue::SnapLocalPosition() {
    transform()->SetLocalPosition(snapVector3(transform()->localPosition(), localPositionSnapUnit));
}

void SnapTransformValue::SnapLocalRotaiton() {
    transform()->SetLocalRotation(
        engine::Quaternion::Euler(snapVector3(transform()->localEulerAngles(), localRotationSnapUnit)));
}

void SnapTransformValue::SnapLocalScale() {
    transform()->SetLocalScale(snapVector3(transform()->localScale(), localScaleSnapUnit));
}

void SnapTransformValue::SnapValue() {
    SnapLocalPosition();
    SnapLocalRotaiton();
    SnapLocalScale();
}

void SnapTransformValue::Describe(engine::TypeBuilder<SnapTransformValue>& t) {
    t.Base<engine::Script>();
    t.Field("localPositionSnapUnit", &SnapTransformValue::localPositionSnapUnit);
    t.Field("localRotationSnapUnit", &SnapTransformValue::localRotationSnapUnit);
    t.Field("localScaleSnapUnit", &SnapTransformValue::localScaleSnapUnit);
    t.Method("SnapValue", &SnapTransformValue::SnapValue);
    t.Method("SnapLocalPosition", &SnapTransformValue::SnapLocalPosition);
    t.Method("SnapLocalRotaiton", &SnapTransformValue::SnapLocalRotaiton);
    t.Method("SnapLocalScale", &SnapTransformValue::SnapLocalScale);
}
