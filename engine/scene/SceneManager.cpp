/*
 * Looks up the scene system of the current world on every call.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

SceneManagerSystem& SceneManager::System() { return World::Current().GetSystem<SceneManagerSystem>(); }

}  // namespace engine
