#pragma once
// Thins out control points on nearly straight stretches and fills in long gaps, so a path drawn
// by hand gets an even spacing (traffic cars aim at every control point).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace kits {
class Spline;
}

class SplineSegmentManager : public engine::Script {
public:
    // Largest turn at a point, in degrees, that still counts as straight.
    float maxAngleOffset = 1.0f;
    // Points on a straight stretch closer than this to a neighbour may go.
    float minDistance = 10.0f;
    // Wanted largest gap between points; must be above 0 to fill in.
    float maxDistance = 0.0f;
    std::vector<engine::Ref<kits::Spline>> results;

    // Every spline under this object becomes the list worked on.
    void Reset();
    void DecreaseSegmentCount();
    void IncreaseSegmentCount();
    // The first and last points and points at sharper turns always stay.
    void CullSegment(kits::Spline* targetSpline);
    // Cuts each long gap into steps of maxDistance; a rest between 1.5 and 2 steps is halved.
    void AddSegment(kits::Spline* targetSpline);

    static void Describe(engine::TypeBuilder<SplineSegmentManager>& t);
};
