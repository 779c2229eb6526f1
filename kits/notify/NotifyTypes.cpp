/*
 * Registers nothing: the function is empty and leaves the registry as it was.
 */
#include "kits/notify/NotifyTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace kits {

void RegisterNotifyTypes(engine::TypeRegistry&) {}

}  // namespace kits
