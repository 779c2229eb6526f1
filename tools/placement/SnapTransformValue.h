#pragma once
// Snaps the local position, rotation angles and scale to multiples of per-axis units.
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class SnapTransformValue : public engine::Script {
public:
    // A unit of 0 or less leaves that axis alone.
    engine::Vector3 localPositionSnapUnit;
    engine::Vector3 localRotationSnapUnit;
    engine::Vector3 localScaleSnapUnit;

    void SnapValue();
    void SnapLocalPosition();
    void SnapLocalRotaiton();
    void SnapLocalScale();

    // The nearest multiple of unit; an exact half goes toward zero.
    static float snapFloat(float value, float unit);
    static engine::Vector3 snapVector3(engine::Vector3 value, engine::Vector3 unit);

    static void Describe(engine::TypeBuilder<SnapTransformValue>& t);
};
