/*
 * Gathers the audio sources under its object and registers them with SoundSetting, at start and on
 * each close notification. The observers are added at start and removed on destruction.
 */
#include "core/sound/SoundOpenClose.h"

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

void SoundOpenClose::Start() {
    kits::NotificationCenter& centre = kits::NotificationCenter::DefaultCenter();
    centre.AddObserver(this, "CloseAudioSource");
    centre.AddObserver(this, "OpenAudioSource");
    Collect();
}

void SoundOpenClose::CloseAudioSource() { Collect(); }

void SoundOpenClose::Collect() {
    std::vector<engine::AudioSource*> found = gameObject()->GetComponentsInChildren<engine::AudioSource>();
    audioSource.assign(found.begin(), found.end());
    // Repeated calls add no duplicates, because registration skips a source already in the list.
    SoundSetting::AdditionSoundAudio(found, true);
}

void SoundOpenClose::OnDestroy() {
    // Looks for a centre that already exists and does nothing if the world or the centre is gone,
    // as can happen while everything is torn down.
    if (engine::World* world = engine::World::TryCurrent())
        if (auto* centre = world->FindSystem<kits::NotificationCenter>()) centre->RemoveObserver(this);
}

void SoundOpenClose::Describe(engine::TypeBuilder<SoundOpenClose>& t) {
    t.Base<engine::Script>();
    t.Field("audioSource", &SoundOpenClose::audioSource);
    t.Field("audioSourceValue", &SoundOpenClose::audioSourceValue);
    t.Method("CloseAudioSource", &SoundOpenClose::CloseAudioSource);
    t.Method("OpenAudioSource", &SoundOpenClose::OpenAudioSource);
}
