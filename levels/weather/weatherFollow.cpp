/*
 * Starts the rain sound once, then keeps this object at the target's position plus a fixed offset
 * on every update.
 */
#include "levels/weather/weatherFollow.h"

#include "core/sound/SoundSetting.h"
#include "engine/resources/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/vehicle/AudioSourceFactory.h"

void weatherFollow::Start() {
    engine::AudioSource* source =
        kits::AudioSourceFactory::NewAudioSource(gameObject(), "Rain", 10, 20, 1, rainSoundclip, true, true);
    rainaudio = source;
    // Without a source the sound setup is skipped, but following still works.
    if (!source) return;
    source->spatialBlend = 0;
    SoundSetting::AdditionSoundAudio(source, true);
}

void weatherFollow::Update() {
    // The offset is added unrotated: a target at (0, 2, 5) with offset (0, 10, 0) gives (0, 12,
    // 5).
    if (target) transform()->SetPosition(target->position() + offset);
}

void weatherFollow::Describe(engine::TypeBuilder<weatherFollow>& t) {
    t.Base<engine::Script>();
    t.Field("target", &weatherFollow::target);
    t.Field("offset", &weatherFollow::offset);
    t.Field("rainSoundclip", &weatherFollow::rainSoundclip);
    t.Field("rainaudio", &weatherFollow::rainaudio);
}
