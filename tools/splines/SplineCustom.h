#pragma once
// Finds the control point of a spline nearest to a painted position (one per object).
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
namespace kits {
class Spline;
class SplineControlPoint;
}  // namespace kits

class SplineCustom : public engine::Script {
public:
    engine::Ref<kits::Spline> targetSpline;
    engine::Vector3 paintedPosition = engine::Vector3(-10000000.0f, 0.0f, 0.0f);
    engine::Ref<kits::SplineControlPoint> nearstPoint;
    float minDistance = 0.0f;
    engine::Vector3 distanceVector3;
    engine::Ref<engine::Transform> temptransform;

    // The spline on this object becomes the target.
    void Reset();
    // Of two equally near points the first wins.
    void CheckNearestPoint();

    static void Describe(engine::TypeBuilder<SplineCustom>& t);
};
