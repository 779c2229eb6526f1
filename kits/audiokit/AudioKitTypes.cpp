/*
 * Registers the engine's audio types, then the sound event kinds, which take no registry, and
 * finally the kit's own record and component types with the registry passed in.
 */
#include "kits/audiokit/AudioKitTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/SoundEvent.h"
#include "kits/audiokit/SoundEventKind.h"

namespace kits {

void RegisterAudioKitTypes(engine::TypeRegistry& registry) {
    engine::RegisterAudioTypes(registry);
    RegisterSoundEventKinds();
    registry.Register<SoundEventEntry>();
    registry.Register<AudioManager>();
    registry.Register<PlaylistController>();
    registry.Register<SoundEvent>();
}

}  // namespace kits
