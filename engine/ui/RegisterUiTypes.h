#pragma once
// Registers the UI component types, their records and enumerations.
namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
