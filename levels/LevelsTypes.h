#pragma once
// Registers the levels' component types (mission state, mission nodes and items, level rule).
namespace engine {
class TypeRegistry;
}

void RegisterLevelsTypes(engine::TypeRegistry& registry);
