/*
 * Finds a control point's neighbours by going back to the owning spline: the stored index is a
 * place in that spline's ordered list, and a point without an owner has no neighbours.
 */
#include "kits/spline/SplineControlPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/Spline.h"

namespace kits {

SplineControlPoint* SplineControlPoint::Next() const {
    Spline* owner = spline();
    if (!owner) return nullptr;
    const auto& points = owner->ControlPoints();
    const int n = static_cast<int>(points.size());
    // The list is fetched before the index is read, since that call may refresh the spline and
    // renumber its points.
    if (index_ < 0 || index_ >= n) return nullptr;
    if (index_ + 1 < n) return points[index_ + 1].get();
    // With four points on a closed spline, index 3 wraps to 0; a lone point never becomes its own
    // neighbour.
    return owner->closed && n > 1 ? points[0].get() : nullptr;
}

SplineControlPoint* SplineControlPoint::Previous() const {
    Spline* owner = spline();
    if (!owner) return nullptr;
    const auto& points = owner->ControlPoints();
    const int n = static_cast<int>(points.size());
    if (index_ < 0 || index_ >= n) return nullptr;
    if (index_ > 0) return points[index_ - 1].get();
    return owner->closed && n > 1 ? points[n - 1].get() : nullptr;
}

bool SplineControlPoint::IsLastControlPoint() const {
    Spline* owner = spline();
    if (!owner) return false;
    return index_ >= 0 && index_ == owner->ControlPointCount() - 1;
}

void SplineControlPoint::Describe(engine::TypeBuilder<SplineControlPoint>& t) {
    t.Base<engine::Script>();
    t.Field("handleIn", &SplineControlPoint::handleIn);
    t.Field("handleOut", &SplineControlPoint::handleOut);
}

}  // namespace kits
