#pragma once
// Registers the audio kit's components (AudioManager, PlaylistController, SoundEvent), its record
// types and the sound event kinds' names.
namespace engine {
class TypeRegistry;
}

namespace kits {

void RegisterAudioKitTypes(engine::TypeRegistry& registry);

}  // namespace kits
