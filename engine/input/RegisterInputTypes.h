#pragma once
// Input has no components of its own; this registers the key and touch-phase enums for fields.
namespace engine {

class TypeRegistry;
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
