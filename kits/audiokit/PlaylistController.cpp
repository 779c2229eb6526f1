/*
 * Steps through a playlist's clips on a single audio source, driven by a small state machine of
 * stopped, playing and paused. Each start and each change of clip goes through PlayClip, which
 * sets up the source and decides the new state. Update then watches the source and, once it falls
 * silent while the state is still playing, moves to the next clip or stops. The playlist is
 * remembered by name and looked up in the audio manager when needed, so no pointer into the
 * manager's setup is held between frames.
 */
#include "kits/audiokit/PlaylistController.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/AudioVolumes.h"

namespace kits {

engine::AudioSource* PlaylistController::source() const {
    // The first source on the object stays the first while it lives: a later one is added behind it.
    if (engine::AudioSource* s = source_.get()) return s;
    // Reached on the first call and again after the cached source has died; the result may be
    // null, so callers check it.
    source_ = GetComponent<engine::AudioSource>();
    return source_.get();
}

const PlaylistSetup* PlaylistController::Playlist() const {
    AudioManager* manager = AudioManager::Instance();
    return manager ? manager->FindPlaylist(current_) : nullptr;
}

void PlaylistController::Awake() {
    // An audio source already on the object is used as it is. Otherwise one is added, and the next
    // call of source() finds it.
    if (!source()) gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
}

void PlaylistController::Start() {
    // The state check keeps a playlist that was started before Start ran from being cut off and
    // begun again.
    if (startPlaylistOnStart && !startPlaylistName.empty() && state_ == State::Stopped) StartPlaylist(startPlaylistName);
}

void PlaylistController::StartPlaylist(std::string name) {
    AudioManager* manager = AudioManager::Instance();
    const PlaylistSetup* playlist = manager ? manager->FindPlaylist(name) : nullptr;
    // Both checks come before any member changes, so a failed call leaves the current playlist
    // running.
    if (!playlist) {
        engine::LogError("PlaylistController: no playlist named '" + name + "'", this);
        return;
    }
    if (playlist->clips.empty()) {
        engine::LogWarning("PlaylistController: playlist '" + name + "' has no clips", this);
        return;
    }
    // Copied before the move on the next line empties name. Stop clears current_ but not this
    // field, which lets PlayClipByName work after a stop.
    startPlaylistName = name;
    current_ = std::move(name);
    PlayClip(*playlist, 0);
}

void PlaylistController::StartPlaylistUnlessPlaying(const std::string& name) {
    // A paused playlist does not count as playing, so asking for it here starts it again from its
    // first clip.
    if (!isPlaying() || current_ != name) StartPlaylist(name);
}

bool PlaylistController::PlayClipByName(const std::string& clipName) {
    // After Stop the current name is empty, so the search falls back to the playlist last started,
    // or the one set for the start.
    const std::string& name = current_.empty() ? startPlaylistName : current_;
    AudioManager* manager = AudioManager::Instance();
    const PlaylistSetup* playlist = manager && !name.empty() ? manager->FindPlaylist(name) : nullptr;
    if (playlist)
        for (size_t i = 0; i < playlist->clips.size(); ++i)
            if (playlist->clips[i] && playlist->clips[i]->name == clipName) {
                current_ = name;
                // The index becomes the new position: jumping to clip 2 of 5 makes Update go on
                // with clip 3.
                PlayClip(*playlist, static_cast<int>(i));
                return true;
            }
    engine::LogWarning("PlaylistController: no clip '" + clipName + "' in playlist '" + name + "'", this);
    return false;
}

// The index must lie within playlist.clips; it is not checked here.
void PlaylistController::PlayClip(const PlaylistSetup& playlist, int index) {
    engine::AudioSource* s = source();
    if (!s) {
        engine::LogError("PlaylistController: its audio source is gone", this);
        state_ = State::Stopped;
        return;
    }
    clipIndex_ = index;
    // The old clip is stopped before the source is given another clip, loop flag and volume.
    s->Stop();
    s->clip = playlist.clips[index];
    // A looping playlist of one clip loops in the source itself, with no gap at the seam.
    s->loop = playlist.loop && playlist.clips.size() == 1;
    s->volume = playlist.volume * AudioVolumes::Music();
    s->Play();
    // The source may not have started. Recording that as stopped keeps Update from taking the
    // silence for a finished clip and skipping ahead.
    state_ = s->isPlaying() ? State::Playing : State::Stopped;
}

void PlaylistController::Pause() {
    if (state_ != State::Playing) return;
    if (engine::AudioSource* s = source()) s->Pause();
    // With this state Update returns early, so the silent source is not mistaken for a clip that
    // ran out.
    state_ = State::Paused;
}

void PlaylistController::Resume() {
    if (state_ != State::Paused) return;
    if (engine::AudioSource* s = source()) s->UnPause();
    state_ = State::Playing;
}

void PlaylistController::Stop() {
    if (engine::AudioSource* s = source()) s->Stop();
    state_ = State::Stopped;
    // Forgetting the name and index means a later Resume has nothing to continue; playing again
    // takes a new start.
    current_.clear();
    clipIndex_ = -1;
}

void PlaylistController::ApplyMusicVolume() {
    // A paused playlist is updated too, so it resumes at the new volume. The product is worked out
    // afresh from the setup, so repeated changes do not add up.
    const PlaylistSetup* playlist = state_ == State::Stopped ? nullptr : Playlist();
    engine::AudioSource* s = source();
    if (playlist && s) s->volume = playlist->volume * AudioVolumes::Music();
}

void PlaylistController::Update() {
    if (state_ != State::Playing) return;
    engine::AudioSource* s = source();
    if (s && (s->isPlaying() || s->isPaused())) return;  // paused from outside: wait
    // The clip ran out: on to the next one, or back to the first when the playlist loops.
    const PlaylistSetup* playlist = Playlist();
    // The setup may no longer hold this playlist by the time a clip ends.
    if (!playlist || playlist->clips.empty()) {
        Stop();
        return;
    }
    // With two clips, index 0 leads to 1; after index 1, next is 2, which wraps to 0 in a looping
    // playlist and stops any other.
    int next = clipIndex_ + 1;
    if (next >= static_cast<int>(playlist->clips.size())) {
        if (!playlist->loop) {
            Stop();
            return;
        }
        next = 0;
    }
    PlayClip(*playlist, next);
}

void PlaylistController::OnDisable() { Stop(); }

PlaylistController* PlaylistController::Find(std::string_view objectName) {
    for (PlaylistController* c : engine::FindObjectsOfType<PlaylistController>())
        if (c->gameObject()->name == objectName) return c;
    return nullptr;
}

void PlaylistController::Describe(engine::TypeBuilder<PlaylistController>& t) {
    t.Base<engine::Script>();
    t.Field("startPlaylistName", &PlaylistController::startPlaylistName);
    t.Field("startPlaylistOnStart", &PlaylistController::startPlaylistOnStart);
    t.Method("StartPlaylist", &PlaylistController::StartPlaylist);
    t.Method("Pause", &PlaylistController::Pause);
    t.Method("Resume", &PlaylistController::Resume);
    t.Method("Stop", &PlaylistController::Stop);
}

}  // namespace kits
