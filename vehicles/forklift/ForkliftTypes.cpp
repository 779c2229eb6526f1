/*
 * Hands the registry the walk point list, the forklift that reads it and the model's empty
 * companion component.
 */
#include "vehicles/forklift/ForkliftTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/forklift/FouAiWalkPoints.h"
#include "vehicles/forklift/ForkliftAI.h"
#include "vehicles/forklift/ForkliftAIPro.h"

void RegisterForkliftTypes(engine::TypeRegistry& registry) {
    registry.Register<FouAiWalkPoints>();
    registry.Register<ForkliftAI>();
    registry.Register<ForkliftAIPro>();
}
