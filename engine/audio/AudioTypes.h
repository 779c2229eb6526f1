#pragma once
// Registers the audio components (AudioSource, AudioListener) with the type table.
namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
