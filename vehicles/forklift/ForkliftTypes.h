#pragma once
// Registers the scripted forklift's components.
namespace engine {
class TypeRegistry;
}

void RegisterForkliftTypes(engine::TypeRegistry& registry);
