#pragma once
// Registers the rendering components, records and enumerations with reflection (so templates
// can set their fields by name) and the loaders of the JSON rendering assets. Safe to call more
// than once.

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
