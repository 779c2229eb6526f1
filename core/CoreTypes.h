#pragma once
// Registers the application core's component and record types.
namespace engine {
class TypeRegistry;
}

void RegisterCoreTypes(engine::TypeRegistry& registry);
