/*
 * Passes audioGroupName to SoundSetting at volume 1 with the default pitch and no delay; an empty
 * name plays nothing.
 */
#include "core/sound/PlaySoundByName.h"

#include "core/sound/SoundSetting.h"
#include "engine/reflect/TypeBuilder.h"

void PlaySoundByName::PlaySound() { SoundSetting::PlaySound(audioGroupName, 1.0f); }

void PlaySoundByName::Describe(engine::TypeBuilder<PlaySoundByName>& t) {
    t.Base<engine::Script>();
    t.Field("audioGroupName", &PlaySoundByName::audioGroupName);
    t.Method("PlaySound", &PlaySoundByName::PlaySound);
}
