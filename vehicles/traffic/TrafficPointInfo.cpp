/*
 * Picks a random continuation at a road's end, skipping references that have gone dead.
 */
#include "vehicles/traffic/TrafficPointInfo.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/SplineControlPoint.h"

kits::SplineControlPoint* TrafficPointInfo::GetNextTarget() const {
    int live = 0;
    for (const auto& p : nextSegments) live += p ? 1 : 0;
    if (live == 0) return nullptr;
    int pick = engine::Random::Range(0, live);
    // Dead entries do not use up the count: with live, dead, live and a pick of 1, the third is
    // returned.
    for (const auto& p : nextSegments)
        if (p && pick-- == 0) return p.get();
    return nullptr;
}

void TrafficPointInfo::Describe(engine::TypeBuilder<TrafficPointInfo>& t) {
    t.Base<engine::Script>();
    t.Field("nextSegments", &TrafficPointInfo::nextSegments);
}
