/*
 * Fills a type registry with the engine's component types, the core ones directly and the rest
 * through one call per module, and resets the audio listener for a new world.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/serialize/Template.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<Component>();
    registry.Register<Behaviour>();
    registry.Register<Transform>();
    registry.Register<Script>();
    RegisterAudioTypes(registry);
    RegisterInputTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
}

void PrepareNewWorld() {
    // These are static and outlive a world: one that ended paused at volume 0 would otherwise
    // leave the next one silent.
    AudioListener::volume = 1.0f;
    AudioListener::pause = false;
    RegisterEngineTypes(TypeRegistry::Global());
    RegisterSerializeTypes();
}

}  // namespace engine
