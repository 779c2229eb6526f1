#pragma once
// Registers the traffic components.
namespace engine {
class TypeRegistry;
}

void RegisterTrafficTypes(engine::TypeRegistry& registry);
