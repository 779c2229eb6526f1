#pragma once
// Registers the component and record types of the whole game.
namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);
