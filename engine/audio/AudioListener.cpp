/*
 * Enrols a listener with the current world's audio system while enabled, and keeps that system's
 * pointer so that disabling leaves the same one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AudioListener::OnEnable() {
    system_ = &World::Current().GetSystem<AudioSystem>();
    system_->AddAudioListener(this);
}

void AudioListener::OnDisable() {
    if (system_) system_->RemoveAudioListener(this);
    system_ = nullptr;
}

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Base<Behaviour>(); }

}  // namespace engine
