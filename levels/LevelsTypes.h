#pragma once
// Registers the levels' component types (mission state, mission nodes and items, level rule, HUD).
namespace engine {
class TypeRegistry;
}

void RegisterLevelsTypes(engine::TypeRegistry& registry);
