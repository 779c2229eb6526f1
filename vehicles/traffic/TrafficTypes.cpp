/*
 * Makes the traffic components and the car state enum known to the engine's reflection, each class
 * through one call.
 */
#include "vehicles/traffic/TrafficTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "vehicles/traffic/AICar.h"
#include "vehicles/traffic/AIWheel.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"
#include "vehicles/traffic/RoadPoint.h"
#include "vehicles/traffic/TrafficPointInfo.h"

void RegisterTrafficTypes(engine::TypeRegistry& registry) {
    // Each state is paired with its name by hand, so a state added to NpcCarState needs its own
    // pair here.
    engine::RegisterEnum<NpcCar::NpcCarState>(
        {{"run", NpcCar::NpcCarState::run}, {"hit", NpcCar::NpcCarState::hit}, {"pause", NpcCar::NpcCarState::pause}});
    registry.Register<EasyTrafficSystem>();
    registry.Register<CreatCarTrigger>();
    registry.Register<NpcCar>();
    registry.Register<TrafficPointInfo>();
    registry.Register<RoadPoint>();
    registry.Register<AICar>();
    registry.Register<AIWheel>();
}
