#pragma once
// The game's sound service over the audio kit. The "sound" and "music" switches are the kit's two
// stored volumes (0 muted, 1 on), so they survive restarts. Beside the kit it mutes the game's own
// audio sources registered in three lists: plain effects, effects that also fall silent while game
// time is frozen, and music. Every instance (a settings screen, or the persistent checker object)
// applies the freeze state to the freeze list each frame and re-applies both mute states after a
// scene change. The static operations play the kit's sound groups and playlists by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Toggle;
class Transform;
}  // namespace engine

namespace kits {
class AudioManager;
}

class SoundSetting : public engine::Script {
public:
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;
    static constexpr std::string_view kCheckerName = "SoundsTimeFreezeChecker";

    // ---- mute states ----
    // True once the kit's stored effects volume is exactly 0; never stored reads as on.
    static bool MixerMuted();
    static void SetMixerMuted(bool muted);
    static bool MusicMuted();
    // Also pauses (muted) or resumes every playlist.
    static void SetMusicMuted(bool muted);
    static bool IsTimeFreeze();

    // Mutes or unmutes every live entry whose state differs: a playing one is paused as it is
    // muted, a paused one resumes as it is unmuted (a stopped one stays stopped).
    static void ToggleMute(const SourceList& list, bool mute);

    // ---- registration of the game's own sources ----
    static void AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const std::vector<engine::AudioSource*>& sources, bool muteInTimeFreeze);
    static void AdditionMusicAudio(engine::AudioSource* source);
    static void AdditionMusicAudio(const std::vector<engine::AudioSource*>& sources);

    static const SourceList& additionSoundList();
    static const SourceList& additionSoundMuteInTimeFreezeList();
    static const SourceList& additionMusicList();
    // The persistent checker, made on first use.
    static SoundSetting* TimeFreezeChecker();

    // ---- the kit's sounds and playlists by name; an empty name does nothing ----
    static void PlaySound(std::string_view name, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    static void PlaySoundDelay(std::string_view name, float delay);
    // A 3-D sound that follows `parent` (at `position` only when there is no parent).
    static void PlaySound(std::string_view name, const engine::Vector3& position, engine::Transform* parent,
                          float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    static engine::AudioSource* PlaySoundWithReturn(std::string_view name, float pitch = 1.0f);
    static void StopSound(std::string_view name);
    static void FadeOutAllOfSound(std::string_view name, float fadeTime);
    // At once, or after `delayTime` seconds of real time (ignoreTimeScale) or game time.
    static void PlayMusic(std::string_view playlistName, float delayTime = 0.0f, bool ignoreTimeScale = true);
    // Starts the playlist unless it is the one already playing.
    static void StartPlaylist(std::string_view name);
    // Jumps to the named clip of the playlist that plays (or played last).
    static void PlayPlaylistClip(std::string_view clipName);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    // Refreshes the switches of every started instance.
    static void ForceAllFreshState();

    // ---- a settings screen ----
    bool debugLog = false;
    bool addChangeEventListener = true;
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    engine::Ref<kits::AudioManager> masterAudio;
    std::string nowScene;
    bool hasInit = false;

    void OnSound(bool isOn);
    void OnMusic(bool isOn);
    void OnSoundToggle();
    void OnMusicToggle();
    // Switches show "on" for what is not muted.
    void FreshState();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SoundSetting>& t);

private:
    static void Register(SourceList& list, const std::vector<engine::AudioSource*>& sources);
    static void PauseOrResumePlaylists(bool pause);
    void Init();
    void ApplyFreezeState();
    void ReapplyAfterSceneChange();
    void DebugLine(const std::string& line) const;

    int sceneHandle_ = 0;
    int soundListener_ = 0;
    int musicListener_ = 0;
    engine::Ref<engine::Toggle> boundSound_;
    engine::Ref<engine::Toggle> boundMusic_;
};
