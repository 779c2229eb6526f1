#pragma once
// Registers the parking bays, the level's zones, the star-task detectors and the placing and
// parking nodes.
namespace engine {
class TypeRegistry;
}

void RegisterParkingTypes(engine::TypeRegistry& registry);
