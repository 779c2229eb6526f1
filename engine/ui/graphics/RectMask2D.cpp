/*
 * Describes the type by its base alone, with no fields.
 */
#include "engine/ui/graphics/RectMask2D.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RectMask2D::Describe(TypeBuilder<RectMask2D>& t) { t.Base<UIBehaviour>(); }

}  // namespace engine
