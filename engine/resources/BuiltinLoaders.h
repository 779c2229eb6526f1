#pragma once
// Loaders for the engine's own asset types; Resources registers them on first use.

namespace engine {

void RegisterBuiltinLoaders();

}  // namespace engine
