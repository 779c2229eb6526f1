/*
 * Defines the registration function with an empty body: calling it registers nothing.
 */
#include "kits/gamedata/GameDataTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace kits {

void RegisterGameDataTypes(engine::TypeRegistry&) {}

}  // namespace kits
