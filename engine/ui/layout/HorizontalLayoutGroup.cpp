/*
 * Totals a row through the shared base, collecting the children on the horizontal pass so the
 * vertical one can reuse them.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    CalcAlongAxis(axis, false);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace engine
