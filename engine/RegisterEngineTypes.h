#pragma once
// The engine's composition root: the one place that knows every engine module's types.
namespace engine {
class TypeRegistry;

// Registers the engine's own component types (registering twice changes nothing).
void RegisterEngineTypes(TypeRegistry& registry);

// Puts what a new world starts from in place: the engine's types registered and the
// process-wide device state (listener volume and pause) at its defaults.
void PrepareNewWorld();

}  // namespace engine
