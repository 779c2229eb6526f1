/*
 * Describes the mask to the type registry with its one field.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& t) {
    t.Base<UIBehaviour>();
    t.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace engine
