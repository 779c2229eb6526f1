#include "economy/EconomyTypes.h"

#include "economy/PPSystem.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterEconomyTypes(engine::TypeRegistry& registry) {
    registry.Register<PPSystem>();
}
