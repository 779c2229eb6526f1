#pragma once
// Registers the vehicles' component types: the player vehicle's set-up and cab, the touch
// control layouts and the follow and orbit cameras.
namespace engine {
class TypeRegistry;
}

void RegisterVehiclesTypes(engine::TypeRegistry& registry);
