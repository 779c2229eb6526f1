/*
 * Edits the control points of the listed splines in place, with one pass that removes points and
 * one that inserts them. Each pass walks a spline by index and calls Refresh after every change,
 * because the next step reads the count and positions anew. The two passes do not call each other,
 * and their limits, minDistance and maxDistance, are set separately.
 */
#include "tools/splines/SplineSegmentManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

namespace {

// Checks neither the index nor the point, so callers must keep i within the list.
engine::Vector3 PointAt(const kits::Spline& spline, int i) {
    return spline.ControlPoints()[static_cast<size_t>(i)]->transform()->position();
}

}  // namespace

void SplineSegmentManager::Reset() {
    results.clear();
    for (kits::Spline* spline : gameObject()->GetComponentsInChildren<kits::Spline>(true)) results.emplace_back(spline);
}

void SplineSegmentManager::DecreaseSegmentCount() {
    for (const auto& spline : results)
        if (spline) CullSegment(spline.get());
}

void SplineSegmentManager::IncreaseSegmentCount() {
    // Every gap would count as long and be split without end.
    if (maxDistance <= 0) {
        engine::LogError("SplineSegmentManager: maxDistance must be above 0 to fill in points (it is " +
                             std::to_string(maxDistance) + ")",
                         this);
        return;
    }
    for (const auto& spline : results)
        if (spline) AddSegment(spline.get());
}

void SplineSegmentManager::CullSegment(kits::Spline* targetSpline) {
    if (!targetSpline) return;
    targetSpline->Refresh();
    // Starts at 1 and stops before the last index, which keeps both ends and leaves a spline of
    // fewer than three points alone. The count is read again each round because deletions shrink
    // it.
    for (int i = 1; i < targetSpline->ControlPointCount() - 1;) {
        const engine::Vector3 before = PointAt(*targetSpline, i - 1);
        const engine::Vector3 at = PointAt(*targetSpline, i);
        const engine::Vector3 after = PointAt(*targetSpline, i + 1);
        // The angle between the way in and the way out: 0 means straight on, 90 a right-angled
        // corner.
        const bool straight = engine::Vector3::Angle(after - at, at - before) <= maxAngleOffset;
        // A point is normally measured against the one before it, and the gap ahead is judged when
        // the next point has its turn. The last point never has a turn, so the one before it
        // checks that gap too. With minDistance 10, straight points at 0, 15 and 20 lose the one
        // at 15.
        const bool lastButOne = i == targetSpline->ControlPointCount() - 2;
        if (straight && (engine::Vector3::Distance(at, before) < minDistance ||
                         (lastButOne && engine::Vector3::Distance(after, at) < minDistance))) {
            // The following point is then measured from the same predecessor. With minDistance 10,
            // points at 0, 4, 8, 15 and 30 become 0, 15 and 30.
            targetSpline->DeleteControlPoint(targetSpline->ControlPoints()[static_cast<size_t>(i)].get());
            targetSpline->Refresh();
            continue;  // the next point has moved into this place
        }
        ++i;
    }
}

void SplineSegmentManager::AddSegment(kits::Spline* targetSpline) {
    // Repeats the limit check for direct calls, which return here without a log message.
    if (!targetSpline || maxDistance <= 0) return;
    targetSpline->Refresh();
    for (int i = 1; i < targetSpline->ControlPointCount(); ++i) {
        const engine::Vector3 from = PointAt(*targetSpline, i - 1);
        const engine::Vector3 to = PointAt(*targetSpline, i);
        const float gap = engine::Vector3::Distance(from, to);
        // Gaps below one and a half steps stay whole, so finished gaps can be somewhat longer than
        // maxDistance; halving them would give pieces shorter than three quarters of a step.
        if (gap < 1.5f * maxDistance) continue;
        kits::SplineControlPoint* added =
            targetSpline->InsertAfter(targetSpline->ControlPoints()[static_cast<size_t>(i - 1)].get());
        // With maxDistance 10, a gap of 37 gets a point at 10, then one at 20; the remaining 17 is
        // halved, which gives gaps of 10, 10, 8.5 and 8.5.
        added->transform()->SetPosition(gap >= 2.0f * maxDistance ? from + (to - from).normalized() * maxDistance
                                                                  : (from + to) * 0.5f);
        // The loop then moves to the rest of the same gap, since the point just added is now at i
        // and the old end at i + 1.
        targetSpline->Refresh();
    }
}

void SplineSegmentManager::Describe(engine::TypeBuilder<SplineSegmentManager>& t) {
    t.Base<engine::Script>();
    t.Field("maxAngleOffset", &SplineSegmentManager::maxAngleOffset);
    t.Field("minDistance", &SplineSegmentManager::minDistance);
    t.Field("maxDistance", &SplineSegmentManager::maxDistance);
    t.Field("results", &SplineSegmentManager::results);
    t.Method("Reset", &SplineSegmentManager::Reset);
    t.Method("DecreaseSegmentCount", &SplineSegmentManager::DecreaseSegmentCount);
    t.Method("IncreaseSegmentCount", &SplineSegmentManager::IncreaseSegmentCount);
}
