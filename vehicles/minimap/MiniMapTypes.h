#pragma once
// Registers the mini-map components.
namespace engine {
class TypeRegistry;
}

void RegisterMiniMapTypes(engine::TypeRegistry& registry);
