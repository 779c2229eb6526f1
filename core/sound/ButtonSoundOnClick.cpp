/*
 * Registers the source ButtonSound makes as an effect that the sound switch mutes and frozen time
 * does not.
 */
#include "core/sound/ButtonSoundOnClick.h"

#include "core/sound/SoundSetting.h"
#include "engine/reflect/TypeBuilder.h"

void ButtonSoundOnClick::SourceMade(engine::AudioSource& made) { SoundSetting::AdditionSoundAudio(&made, false); }

void ButtonSoundOnClick::Describe(engine::TypeBuilder<ButtonSoundOnClick>& t) { t.Base<ButtonSound>(); }
