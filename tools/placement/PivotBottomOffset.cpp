/*
 * Works in two stages: CaculateOffset scans the mesh and stores lowest and offset, then a move
 * method hands a height to MoveTargetOffset, which adds it to the world position through
 * TransformAdjust. The move methods read the stored numbers without measuring, so CaculateOffset
 * has to come first, and again after the mesh changes.
 */
#include "tools/placement/PivotBottomOffset.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tools/placement/TransformAdjust.h"

// On failure lowest keeps its earlier value, and CaculateOffset then leaves offset alone too.
bool PivotBottomOffset::Measure() {
    auto* filter = GetComponent<engine::MeshFilter>();
    // Without vertices there is no lowest point; the largest float is no answer.
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) {
        engine::LogError("PivotBottomOffset: " + gameObject()->name + " has no bounds", gameObject());
        return false;
    }
    // Vertices are in mesh coordinates, so lowest carries no object scale or rotation.
    float low = std::numeric_limits<float>::max();
    for (const auto& v : filter->sharedMesh->vertices()) low = std::min(low, v.y);
    lowest = low;
    return true;
}

void PivotBottomOffset::CaculateOffset() {
    if (Measure()) offset = transform()->position().y - lowest;
}

// An adjuster already on the object is reused, and it keeps these settings afterwards.
void PivotBottomOffset::MoveTargetOffset(float targetOffset) {
    auto* adjust = GetComponent<TransformAdjust>();
    if (!adjust) adjust = gameObject()->AddComponent<TransformAdjust>();
    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->targetProperties = TransformProperties::Position;
    adjust->targetCaculation = TransformAdjustCalculation::Addition;
    adjust->adjustValue = engine::Vector3(0, targetOffset, 0);
    adjust->Adjust();
}

void PivotBottomOffset::MoveOffset() { MoveTargetOffset(offset); }

void PivotBottomOffset::MoveLower() { MoveTargetOffset(lowest); }

// With position y 3 and lowest -1 the shift is -3 + 1 = -2, so the object ends at y 1; a second
// call then shifts by 0.
void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform()->position().y - lowest); }

void PivotBottomOffset::Describe(engine::TypeBuilder<PivotBottomOffset>& t) {
    t.Base<engine::Script>();
    t.Field("lowest", &PivotBottomOffset::lowest);
    t.Field("offset", &PivotBottomOffset::offset);
    t.Method("CaculateOffset", &PivotBottomOffset::CaculateOffset);
    t.Method("MoveOffset", &PivotBottomOffset::MoveOffset);
    t.Method("MoveLower", &PivotBottomOffset::MoveLower);
    t.Method("SetGroudPosition", &PivotBottomOffset::SetGroudPosition);
}
