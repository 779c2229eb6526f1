#pragma once
// On the last control point of a road: the roads that continue from here.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace kits {
class SplineControlPoint;
}

class TrafficPointInfo : public engine::Script {
public:
    std::vector<engine::Ref<kits::SplineControlPoint>> nextSegments;

    // A uniformly chosen live entry; null when there is none.
    kits::SplineControlPoint* GetNextTarget() const;

    static void Describe(engine::TypeBuilder<TrafficPointInfo>& t);
};
