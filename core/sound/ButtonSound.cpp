/*
 * Makes an audio source on its own object at start, hands it to SourceMade and plays its clip on a
 * press.
 */
#include "core/sound/ButtonSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/AudioClip.h"
#include "engine/serialize/AssetCodec.h"

void ButtonSound::Start() {
    engine::AudioSource* made = gameObject()->AddComponent<engine::AudioSource>();
    made->playOnAwake = false;
    made->loop = false;
    made->clip = click;
    source = made;
    // Runs last, so an override receives the source with its clip and flags set.
    SourceMade(*made);
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    if (source && source->clip) source->Play();
}

void ButtonSound::Describe(engine::TypeBuilder<ButtonSound>& t) {
    t.Base<engine::Script>();
    t.Field("click", &ButtonSound::click);
}
