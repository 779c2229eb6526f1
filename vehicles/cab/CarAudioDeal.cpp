/*
 * Hands the object's audio source to SoundSetting once at Start; without a source it logs a
 * warning and registers nothing.
 */
#include "vehicles/cab/CarAudioDeal.h"

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void CarAudioDeal::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        engine::LogWarning("CarAudioDeal: no audio source on " + gameObject()->name, this);
        return;
    }
    SoundSetting::AdditionSoundAudio(source, true);
}

void CarAudioDeal::Describe(engine::TypeBuilder<CarAudioDeal>& t) { t.Base<engine::Script>(); }
