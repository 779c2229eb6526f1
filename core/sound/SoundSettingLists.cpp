/*
 * Looks up the sound lists held by the current world; the constructor ignores its world argument.
 */
#include "core/sound/SoundSettingLists.h"

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

SoundSettingLists::SoundSettingLists(engine::World&) {}

SoundSettingLists& SoundSettingLists::Current() { return engine::World::Current().GetSystem<SoundSettingLists>(); }
