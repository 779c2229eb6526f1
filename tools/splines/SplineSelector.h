#pragma once
// Collects the splines below a root whose parent's name holds a key; a spline's own children are
// not searched further.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/spline/Spline.h"

namespace engine {
class Transform;
}

class SplineSelector : public engine::Script {
public:
    engine::Ref<engine::Transform> root;
    // Case-sensitive; empty matches every parent.
    std::string parentKeyStr;
    std::vector<engine::Ref<kits::Spline>> childrenSpline;
    std::vector<engine::Ref<kits::Spline>> cloneSplineList;
    kits::SplineInterpolation interpolationType = kits::SplineInterpolation::CatmullRom;

    void SearchChildrenSpline();
    void SearchChildrenSpline(engine::Transform* target, std::vector<engine::Ref<kits::Spline>>& resultList) const;

    static void Describe(engine::TypeBuilder<SplineSelector>& t);
};
