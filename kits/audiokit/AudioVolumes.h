#pragma once
// The kit's two volumes, kept in the stored settings so they survive a restart:
//   "AudioKit.EffectsVolume" (float 0..1) scales every sound group,
//   "AudioKit.MusicVolume"   (float 0..1) scales every playlist.
// A volume never stored reads as 1. Storing clamps to 0..1; a value that is not a number is
// refused with an error line.
#include <string_view>

namespace kits {

class AudioVolumes {
public:
    static constexpr std::string_view kEffectsKey = "AudioKit.EffectsVolume";
    static constexpr std::string_view kMusicKey = "AudioKit.MusicVolume";

    static bool HasEffects();
    static float Effects();
    static void StoreEffects(float volume);

    static bool HasMusic();
    static float Music();
    static void StoreMusic(float volume);
};

}  // namespace kits
