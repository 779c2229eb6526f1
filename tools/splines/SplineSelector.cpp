/*
 * Gathers splines from the hierarchy below root into childrenSpline, keeping those whose direct
 * parent has parentKeyStr in its name. The call without arguments checks root and empties the
 * list; the recursive overload only appends, depth first in child order.
 */
#include "tools/splines/SplineSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void SplineSelector::SearchChildrenSpline() {
    if (!root) {
        engine::LogWarning("SplineSelector: " + gameObject()->name + " has no root to search from", this);
        return;
    }
    // Comes after the root check, so a missing root leaves the earlier result in place.
    childrenSpline.clear();
    SearchChildrenSpline(root.get(), childrenSpline);
}

void SplineSelector::SearchChildrenSpline(engine::Transform* target, std::vector<engine::Ref<kits::Spline>>& resultList) const {
    if (!target) return;
    for (engine::Transform* child : target->children()) {
        if (auto* spline = child->gameObject()->GetComponent<kits::Spline>()) {
            // Part of the name is enough, but case counts: the key Road fits MainRoad_2 and not
            // road_2. A spline ends the descent whether its parent fits or not, so splines nested
            // under it are not found.
            if (target->gameObject()->name.find(parentKeyStr) != std::string::npos) resultList.emplace_back(spline);
        } else {
            SearchChildrenSpline(child, resultList);
        }
    }
}

void SplineSelector::Describe(engine::TypeBuilder<SplineSelector>& t) {
    t.Base<engine::Script>();
    t.Field("root", &SplineSelector::root);
    t.Field("parentKeyStr", &SplineSelector::parentKeyStr);
    t.Field("childrenSpline", &SplineSelector::childrenSpline);
    t.Field("cloneSplineList", &SplineSelector::cloneSplineList);
    t.Field("interpolationType", &SplineSelector::interpolationType);
    // The name is overloaded; the typed pointer selects the version without arguments.
    void (SplineSelector::*search)() = &SplineSelector::SearchChildrenSpline;
    t.Method("SearchChildrenSpline", search);
}
