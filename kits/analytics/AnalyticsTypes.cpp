/*
 * Registers nothing: the function leaves the registry it is given untouched.
 */
#include "kits/analytics/AnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace kits {

void RegisterAnalyticsTypes(engine::TypeRegistry&) {}

}  // namespace kits
