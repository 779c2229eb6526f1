/*
 * Registers the override fields under their names, on top of what the base type describes. The
 * size getters in the header pick from these same fields by axis, so values set through them reach
 * the layout directly.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    t.Base<UIBehaviour>();
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    t.Field("minWidth", &LayoutElement::minWidth);
    t.Field("minHeight", &LayoutElement::minHeight);
    t.Field("preferredWidth", &LayoutElement::preferredWidth);
    t.Field("preferredHeight", &LayoutElement::preferredHeight);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
    t.Field("layoutPriority", &LayoutElement::layoutPriority);
}

}  // namespace engine
