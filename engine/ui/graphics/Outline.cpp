/*
 * Describes the type by its Shadow base, adding no fields.
 */
#include "engine/ui/graphics/Outline.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Outline::Describe(TypeBuilder<Outline>& t) { t.Base<Shadow>(); }

}  // namespace engine
