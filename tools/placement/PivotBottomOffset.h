#pragma once
// Measures the lowest vertex of its mesh and moves the object so that vertex rests on height 0
// (through a TransformAdjust, added when missing).
#include "engine/core/Script.h"

class PivotBottomOffset : public engine::Script {
public:
    float lowest = 0.0f;
    float offset = 0.0f;

    void CaculateOffset();
    void MoveOffset();
    void MoveLower();
    void SetGroudPosition();
    void MoveTargetOffset(float targetOffset);

    static void Describe(engine::TypeBuilder<PivotBottomOffset>& t);

private:
    bool Measure();
};
