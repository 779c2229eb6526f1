/*
 * Describes only the script base, as the component has no fields.
 */
#include "vehicles/forklift/ForkliftAIPro.h"

#include "engine/reflect/TypeBuilder.h"

void ForkliftAIPro::Describe(engine::TypeBuilder<ForkliftAIPro>& t) { t.Base<engine::Script>(); }
