#pragma once
// The game's audio front door: sound groups and playlists by name, configured from a JSON text
// resource (see AudioSetup.h), and the two stored volumes. There is one per run: Instance() finds
// it in the scene or makes it on an object named "AudioManager", which survives scene loads. A
// second manager arriving with a scene removes itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "kits/audiokit/AudioSetup.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace kits {

class PlaylistController;
class SoundGroup;
struct SoundRequest;

class AudioManager : public engine::Script {
public:
    AudioManager();
    ~AudioManager() override;

    static constexpr std::string_view kObjectName = "AudioManager";
    static constexpr std::string_view kPlaylistControllerName = "PlaylistController";

    // Resource path of the setup read when the manager wakes.
    std::string setupPath = "Audio/AudioSetup";

    // The live manager, made on first use; null only when there is no world.
    static AudioManager* Instance();
    // The live manager, or null; never makes one (for callers that may run during teardown).
    static AudioManager* TryInstance();

    // Replace every group and playlist (playing sounds stop). False, with an error, when the
    // resource is missing; the old setup is then kept.
    bool LoadSetup(std::string_view resourcePath);
    void LoadSetupText(std::string_view json, std::string_view label = "setup text");

    // Sound groups. Each returns the voice that plays, or null (an unknown group logs a warning).
    engine::AudioSource* PlaySound(std::string_view group, float volume = 1.0f, float pitch = 1.0f, float delay = 0.0f);
    // A 3-D sound at a point.
    engine::AudioSource* PlaySound(std::string_view group, const engine::Vector3& position, float volume = 1.0f,
                                   float pitch = 1.0f, float delay = 0.0f);
    // A 3-D sound that follows a transform while it plays.
    engine::AudioSource* PlaySound(std::string_view group, engine::Transform* follow, float volume = 1.0f,
                                   float pitch = 1.0f, float delay = 0.0f);
    void StopSound(std::string_view group);
    void FadeOutSound(std::string_view group, float seconds);
    void StopAllSounds();
    bool IsSoundPlaying(std::string_view group) const;
    bool HasSoundGroup(std::string_view group) const;

    // Playlists.
    const PlaylistSetup* FindPlaylist(std::string_view name) const;
    // The manager's own controller (on its child "PlaylistController").
    PlaylistController* playlistController();
    void StartPlaylist(const std::string& name);
    // Every enabled controller in the world.
    void PauseAllPlaylists();
    void ResumeAllPlaylists();
    void StopAllPlaylists();

    // The stored volumes (AudioVolumes.h); setting one applies it to what is playing at once.
    static bool HasStoredEffectsVolume();
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);
    static bool HasStoredMusicVolume();
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AudioManager>& t);

private:
    void EnsureSetup();
    void UseSetup(AudioSetup setup);
    SoundGroup* FindGroup(std::string_view name) const;
    engine::AudioSource* Play(std::string_view group, const SoundRequest& request);
    bool Usable() const;
    void ApplyEffectsVolume();
    // One-argument forms for calls by name (UI events, animations, SendMessage).
    void PlaySoundByName(std::string group) { PlaySound(group); }
    void StopSoundByName(std::string group) { StopSound(group); }
    void StartPlaylistByName(std::string name) { StartPlaylist(name); }

    AudioSetup setup_;
    std::vector<std::unique_ptr<SoundGroup>> groups_;
    bool setupLoaded_ = false;
    bool duplicate_ = false;
};

}  // namespace kits
