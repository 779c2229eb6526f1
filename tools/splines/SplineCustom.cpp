/*
 * Measures every control point of targetSpline against paintedPosition and leaves the outcome in
 * the component's fields instead of returning it. Reset picks the spline and CheckNearestPoint
 * does the search, so a changed paintedPosition counts only once the search is called again.
 */
#include "tools/splines/SplineCustom.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

void SplineCustom::Reset() { targetSpline = gameObject()->GetComponent<kits::Spline>(); }

void SplineCustom::CheckNearestPoint() {
    // Cleared ahead of the target check, so a search that cannot run does not leave an earlier
    // answer in nearstPoint.
    nearstPoint = nullptr;
    // Starting at the largest float lets the first point with a smaller distance win. If no point
    // is found, this value stays beside the null nearstPoint.
    minDistance = std::numeric_limits<float>::max();
    if (!targetSpline) {
        engine::LogError("SplineCustom: " + gameObject()->name + " has no target spline to search", this);
        return;
    }
    targetSpline->Refresh();
    for (const auto& point : targetSpline->ControlPoints()) {
        if (!point) continue;
        distanceVector3 = point->transform()->position() - paintedPosition;
        const float distance = distanceVector3.magnitude();
        // Distances 5, 3, 3 leave the second point chosen.
        if (distance < minDistance) {
            minDistance = distance;
            nearstPoint = point.get();
            temptransform = point->transform();
        }
    }
}

void SplineCustom::Describe(engine::TypeBuilder<SplineCustom>& t) {
    t.Base<engine::Script>();
    t.Field("targetSpline", &SplineCustom::targetSpline);
    t.Field("paintedPosition", &SplineCustom::paintedPosition);
    t.Field("nearstPoint", &SplineCustom::nearstPoint);
    t.Field("minDistance", &SplineCustom::minDistance);
    t.Field("distanceVector3", &SplineCustom::distanceVector3);
    t.Field("temptransform", &SplineCustom::temptransform);
    t.Method("Reset", &SplineCustom::Reset);
    t.Method("CheckNearestPoint", &SplineCustom::CheckNearestPoint);
}
