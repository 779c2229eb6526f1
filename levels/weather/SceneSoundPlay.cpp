/*
 * Starts the named sound at Start and stops it when disabled; both read soundName, so if it
 * changed in between, the stop would miss the sound that was started.
 */
#include "levels/weather/SceneSoundPlay.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"

void SceneSoundPlay::Start() {
    if (kits::AudioManager* audio = kits::AudioManager::Instance()) audio->PlaySound(soundName);
}

void SceneSoundPlay::OnDisable() {
    if (kits::AudioManager* audio = kits::AudioManager::TryInstance()) audio->StopSound(soundName);
}

void SceneSoundPlay::Describe(engine::TypeBuilder<SceneSoundPlay>& t) {
    t.Base<engine::Script>();
    t.Field("soundName", &SceneSoundPlay::soundName);
}
