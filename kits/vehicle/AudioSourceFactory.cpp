/*
 * Builds a positional sound in one call by hanging a new child object under the owner, adding an
 * audio source to it and starting the source on request.
 */
#include "kits/vehicle/AudioSourceFactory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace kits {

engine::AudioSource* AudioSourceFactory::NewAudioSource(engine::GameObject* owner, const std::string& name,
                                                        float minDistance, float maxDistance, float volume,
                                                        std::shared_ptr<engine::AudioClip> clip, bool loop,
                                                        bool playNow) {
    if (!owner) {
        engine::LogError("NewAudioSource: no object to put the sound \"" + name + "\" on");
        return nullptr;
    }
    engine::GameObject* holder = engine::GameObject::Create(name);
    // With false the child keeps its local pose, so the sound sits at the owner's origin and moves
    // with it.
    holder->transform()->SetParent(owner->transform(), false);
    auto* source = holder->AddComponent<engine::AudioSource>();
    // Leaves playNow as the only thing here that starts the sound.
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->volume = volume;
    source->loop = loop;
    source->clip = std::move(clip);
    // Tests the source's own clip, because the parameter was moved from in the line above.
    if (playNow && source->clip) source->Play();
    return source;
}

}  // namespace kits
