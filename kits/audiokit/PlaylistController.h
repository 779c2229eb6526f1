#pragma once
// Plays the audio manager's playlists by name on its own audio source, one clip after another,
// at the playlist's volume times the stored music volume. The audio manager keeps one on a child
// object named "PlaylistController"; scenes may add more.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class AudioSource;
}

namespace kits {

struct PlaylistSetup;

class PlaylistController : public engine::Script {
public:
    // The playlist last started (and the one started on Start when startPlaylistOnStart is on).
    std::string startPlaylistName;
    bool startPlaylistOnStart = false;

    // From the playlist's first clip; an unknown name logs an error and changes nothing.
    void StartPlaylist(std::string name);
    // Jumps to the clip of that name in the current playlist (or the last one started) and goes
    // on from there; false, with a warning, when the playlist holds no such clip.
    bool PlayClipByName(const std::string& clipName);
    // Starts the playlist when nothing is playing or another playlist is the current one.
    void StartPlaylistUnlessPlaying(const std::string& name);
    void Pause();
    // Resumes a paused playlist; a stopped one stays stopped.
    void Resume();
    void Stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Empty when stopped.
    const std::string& currentPlaylistName() const { return current_; }
    int currentClipIndex() const { return clipIndex_; }
    engine::AudioSource* source() const;

    void ApplyMusicVolume();

    // The enabled controller on an object of that name.
    static PlaylistController* Find(std::string_view objectName);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<PlaylistController>& t);

private:
    enum class State { Stopped, Playing, Paused };
    const PlaylistSetup* Playlist() const;
    void PlayClip(const PlaylistSetup& playlist, int index);

    State state_ = State::Stopped;
    mutable engine::Ref<engine::AudioSource> source_;  // asked every frame while playing
    std::string current_;
    int clipIndex_ = -1;
};

}  // namespace kits
