#pragma once
// Registers the economy's component types.
namespace engine {
class TypeRegistry;
}

void RegisterEconomyTypes(engine::TypeRegistry& registry);
