/*
 * Axis 0 collects the children and axis 1 reuses that list, so width must be calculated before
 * height.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    CalcAlongAxis(axis, true);
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace engine
