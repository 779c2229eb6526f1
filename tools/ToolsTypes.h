#pragma once
// Registers the game's test and debug tools (the autopilot and its mission report).
namespace engine {
class TypeRegistry;
}

void RegisterToolsTypes(engine::TypeRegistry& registry);
