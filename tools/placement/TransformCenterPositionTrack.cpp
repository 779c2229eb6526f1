/*
 * Finds the middle of the smallest axis-aligned box holding the item positions and moves
 * centerTransform there. Start and Update do this while autoTrack is on; otherwise
 * TrackCenterPosition has to be called by hand. The result is also kept in position, which is set
 * even with no centerTransform.
 */
#include "tools/placement/TransformCenterPositionTrack.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Vector3;

namespace {

// A plain function with fixed types, like Higher, so that it can be passed as a compareFunction
// pointer.
float Lower(float a, float b) {
    return a < b ? a : b;
}
float Higher(float a, float b) {
    return a > b ? a : b;
}

}  // namespace

void TransformCenterPositionTrack::Start() {
    if (autoTrack) TrackCenterPosition();
}

void TransformCenterPositionTrack::Update() {
    if (autoTrack) TrackCenterPosition();
}

Vector3 TransformCenterPositionTrack::ClampPosition(Vector3 current, Vector3 p, compareFunction compare) {
    return {compare(current.x, p.x), compare(current.y, p.y), compare(current.z, p.z)};
}

void TransformCenterPositionTrack::TrackCenterPosition() {
    constexpr float big = std::numeric_limits<float>::max();
    // Starting each corner at the opposite extreme lets the first item replace both.
    Vector3 low(big, big, big);
    Vector3 high(-big, -big, -big);
    bool any = false;
    // Removed items are skipped: they have no place to count, and the largest float is no centre.
    for (const auto& item : itemList) {
        if (!item) continue;
        low = ClampPosition(low, item->position(), Lower);
        high = ClampPosition(high, item->position(), Higher);
        any = true;
    }
    // With nothing to measure, position and the centre object stay as they were.
    if (!any) return;
    // This is the midpoint of the extremes, not the average: items at x 0, 1 and 10 give 5.
    position = (low + high) / 2.0f;
    if (centerTransform) centerTransform->SetPosition(position);
}

void TransformCenterPositionTrack::Reset() {
    centerTransform = transform();
}

void TransformCenterPositionTrack::Describe(engine::TypeBuilder<TransformCenterPositionTrack>& t) {
    t.Base<engine::Script>();
    t.Field("centerTransform", &TransformCenterPositionTrack::centerTransform);
    t.Field("position", &TransformCenterPositionTrack::position);
    t.Field("itemList", &TransformCenterPositionTrack::itemList);
    t.Field("autoTrack", &TransformCenterPositionTrack::autoTrack);
    t.Method("TrackCenterPosition", &TransformCenterPositionTrack::TrackCenterPosition);
    t.Method("Reset", &TransformCenterPositionTrack::Reset);
}
