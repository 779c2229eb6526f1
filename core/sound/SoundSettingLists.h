#pragma once
// What the sound settings share across every screen for the length of a run: the started
// settings components, the three lists of the game's own audio sources, the freeze state last
// applied and the checker object. Held per world, so a new run (or test) starts clean.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

class SoundSetting;

class SoundSettingLists {
public:
    explicit SoundSettingLists(engine::World& world);

    // The current world's lists, made on first use.
    static SoundSettingLists& Current();

    std::vector<engine::Ref<SoundSetting>> soundSettingList;
    std::vector<engine::Ref<engine::AudioSource>> additionSoundList;
    std::vector<engine::Ref<engine::AudioSource>> additionSoundMuteInTimeFreezeList;
    std::vector<engine::Ref<engine::AudioSource>> additionMusicList;
    bool preNotMuteTimeFreeze = false;
    engine::Ref<SoundSetting> TimeFreezeChecker;
};
