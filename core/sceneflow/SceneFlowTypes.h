#pragma once
// Registers the scene-change, loading, screen-sleep and sound-setting component types.
namespace engine {
class TypeRegistry;
}

void RegisterSceneFlowTypes(engine::TypeRegistry& registry);
