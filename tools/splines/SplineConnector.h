#pragma once
// Joins splines whose ends meet into one: the joined-away spline's points are added to the other
// and its object is removed. An editing action: the removal happens at once, so the pass can look
// at the grown spline again straight away.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "tools/splines/SplineBuilderEnums.h"

namespace kits {
class Spline;
}

class SplineConnector : public engine::Script {
public:
    // Largest distance between two ends that join.
    float connectMaxOffset = 0.5f;
    // Measure that distance on the ground plane, ignoring the height difference.
    bool ignoreHeighOffset = true;
    // The two meeting points become one (the target's).
    bool combineTheTwoConnectPointToOnePoint = true;
    SplineConnectorType targetConnectType = SplineConnectorType::LastConnectFirst;
    std::vector<engine::Ref<kits::Spline>> sourceSplineList;
    std::vector<engine::Ref<kits::Spline>> resultSplineList;

    // Every spline under this object becomes the source list.
    void Reset();
    // Joins the splines of the source list, smaller into larger for the two symmetric kinds.
    void ConnectSplines();
    // The first spline of the list (not target) whose end meets target's end, or null.
    kits::Spline* SearchConnectableSpline(kits::Spline* target, const std::vector<engine::Ref<kits::Spline>>& searchList,
                                          SplineConnectorType connectType) const;
    // Adds the points of one spline to another at the meeting end; ignoreFirstPoint drops the
    // added spline's meeting point.
    static void AddConnectSpline(kits::Spline* target, kits::Spline* additionConnectSpline, bool ignoreFirstPoint,
                                 SplineConnectorType connectType);

    static void Describe(engine::TypeBuilder<SplineConnector>& t);
};
