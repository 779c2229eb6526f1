/*
 * Describes the shadow's colour, offset and alpha switch to the type registry, so they can be set
 * by name.
 */
#include "engine/ui/graphics/Shadow.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Shadow::Describe(TypeBuilder<Shadow>& t) {
    t.Base<UIBehaviour>();
    t.Field("effectColor", &Shadow::effectColor);
    t.Field("effectDistance", &Shadow::effectDistance);
    t.Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

}  // namespace engine
