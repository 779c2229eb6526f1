/*
 * Routes calls by name to sound groups built from a parsed setup, and to playlist controllers. The
 * live manager is tracked in one file-local reference: Awake claims it, TryInstance refills it by
 * searching the world, and OnDestroy clears it. Playing a sound makes sure a setup load has been
 * tried, finds the group and hands it the request with the stored effects volume. Update then
 * passes the frame time and that volume to each group.
 */
#include "kits/audiokit/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "kits/audiokit/AudioVolumes.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/SoundGroup.h"

namespace kits {
namespace {

engine::Ref<AudioManager>& Live() {
    static engine::Ref<AudioManager> live;
    return live;
}

}  // namespace

// Defined here, where SoundGroup is complete, because the header only forward declares it and
// destroying the unique_ptrs in groups_ needs the full type.
AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

AudioManager* AudioManager::TryInstance() {
    AudioManager* live = Live().get();
    // A duplicate can still turn up after its removal was requested, so both this test and the
    // search below skip flagged managers.
    if (live && !live->duplicate_) return live;
    if (!engine::World::TryCurrent()) return nullptr;
    for (AudioManager* found : engine::FindObjectsOfType<AudioManager>())
        if (!found->duplicate_) {
            // Remembered so that later calls need no search.
            Live() = found;
            return found;
        }
    return nullptr;
}

AudioManager* AudioManager::Instance() {
    if (AudioManager* live = TryInstance()) return live;
    if (!engine::World::TryCurrent()) {
        engine::LogError("AudioManager: no world to make the audio manager in");
        return nullptr;
    }
    engine::GameObject* g = engine::GameObject::Create(std::string(kObjectName));
    auto* made = g->AddComponent<AudioManager>();
    // Claims the new manager directly, so the next TryInstance finds it whether or not Awake has
    // already done so.
    Live() = made;
    return made;
}

void AudioManager::Awake() {
    AudioManager* live = Live().get();
    // If a scene brings a second manager while another is live, the newcomer takes this branch and
    // its whole object is removed. A manager that is already the live one passes through and
    // finishes its setup.
    if (live && live != this && !live->duplicate_) {
        engine::LogWarning("AudioManager: '" + live->gameObject()->name + "' is already the audio manager; removing '" +
                               gameObject()->name + "'",
                           this);
        // From here on Usable and TryInstance turn this manager down, even while its object still
        // exists.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Live() = this;
    // Only a root object is marked to survive scene loads; a manager placed under a parent is left
    // as it is.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    EnsureSetup();
    playlistController();
}

void AudioManager::OnDestroy() {
    // A departing duplicate is not the one referenced, so it must not clear the reference to the
    // real manager.
    if (Live().get() == this) Live().reset();
}

// Looks at both the component and its object, since either can be the one being destroyed. Play is
// the caller; the stop calls work without this test.
bool AudioManager::Usable() const {
    // A manager on its way out plays nothing (its voices are being torn down with it).
    return !duplicate_ && !IsPendingDestroy() && !gameObject()->IsPendingDestroy() && gameObject()->activeInHierarchy();
}

void AudioManager::EnsureSetup() {
    if (setupLoaded_) return;
    // Set before loading, so it means "tried", not "succeeded": a missing resource is reported
    // once rather than on each sound. An explicit load sets it too, which keeps the default setup
    // from replacing one supplied earlier.
    setupLoaded_ = true;
    LoadSetup(setupPath);
}

bool AudioManager::LoadSetup(std::string_view resourcePath) {
    setupLoaded_ = true;
    auto text = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!text) {
        engine::LogError("AudioManager: no audio setup at '" + std::string(resourcePath) + "'", this);
        return false;
    }
    // Reached only once the text is found, so a missing resource leaves the groups alone. Text
    // that is not a JSON object parses to an empty setup, which does replace them.
    UseSetup(AudioSetup::Parse(text->text, resourcePath));
    return true;
}

void AudioManager::LoadSetupText(std::string_view json, std::string_view label) {
    setupLoaded_ = true;
    UseSetup(AudioSetup::Parse(json, label));
}

// The order matters: stop what plays, remove the child objects, drop the groups, then store the
// new setup and build from it. Groups are built from setup_ rather than from the argument, so the
// data they are given lives on in the manager.
void AudioManager::UseSetup(AudioSetup setup) {
    // Replacing a setup silences what the old one was playing; a first load has nothing to stop.
    if (!groups_.empty() || !setup_.playlists.empty()) {
        StopAllSounds();
        StopAllPlaylists();
    }
    // Old voice objects go with their groups' holders.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
        if (child->gameObject()->name != kPlaylistControllerName) engine::Destroy(child->gameObject());
    groups_.clear();
    setup_ = std::move(setup);
    for (const SoundGroupSetup& g : setup_.groups) groups_.push_back(std::make_unique<SoundGroup>(g, gameObject()));
}

SoundGroup* AudioManager::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

bool AudioManager::HasSoundGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

engine::AudioSource* AudioManager::Play(std::string_view group, const SoundRequest& request) {
    // Tested before EnsureSetup so that a manager being removed does not start loading clips.
    if (!Usable()) return nullptr;
    EnsureSetup();
    SoundGroup* found = FindGroup(group);
    if (!found) {
        engine::LogWarning("AudioManager: no sound group named '" + std::string(group) + "'", this);
        return nullptr;
    }
    return found->Play(request, AudioVolumes::Effects());
}

engine::AudioSource* AudioManager::PlaySound(std::string_view group, float volume, float pitch, float delay) {
    SoundRequest request;
    request.volume = volume;
    request.pitch = pitch;
    request.delay = delay;
    return Play(group, request);
}

engine::AudioSource* AudioManager::PlaySound(std::string_view group, const engine::Vector3& position, float volume,
                                             float pitch, float delay) {
    SoundRequest request;
    request.volume = volume;
    request.pitch = pitch;
    request.delay = delay;
    request.spatial = true;
    request.position = position;
    return Play(group, request);
}

engine::AudioSource* AudioManager::PlaySound(std::string_view group, engine::Transform* follow, float volume,
                                             float pitch, float delay) {
    SoundRequest request;
    request.volume = volume;
    request.pitch = pitch;
    request.delay = delay;
    request.spatial = true;
    request.follow = follow;
    // A null follow leaves the request spatial, with its default position.
    if (follow) request.position = follow->position();
    return Play(group, request);
}

// Unlike Play, an unknown name is ignored without a warning, and no setup is loaded, as a group
// that does not exist yet has nothing to stop.
void AudioManager::StopSound(std::string_view group) {
    if (SoundGroup* found = FindGroup(group)) found->Stop();
}

void AudioManager::FadeOutSound(std::string_view group, float seconds) {
    if (SoundGroup* found = FindGroup(group)) found->FadeOut(seconds);
}

void AudioManager::StopAllSounds() {
    for (auto& g : groups_) g->Stop();
}

bool AudioManager::IsSoundPlaying(std::string_view group) const {
    SoundGroup* found = FindGroup(group);
    return found && found->IsPlaying();
}

// The pointer refers into setup_, so loading another setup invalidates it.
const PlaylistSetup* AudioManager::FindPlaylist(std::string_view name) const { return setup_.FindPlaylist(name); }

// Returns the existing child controller or makes one, so repeated calls give the same object.
// UseSetup spares the child by this same name; the two must agree.
PlaylistController* AudioManager::playlistController() {
    if (engine::Transform* child = transform()->Find(kPlaylistControllerName))
        if (auto* controller = child->gameObject()->GetComponent<PlaylistController>()) return controller;
    engine::GameObject* g = engine::GameObject::Create(std::string(kPlaylistControllerName));
    // Parented before the component is added, so the controller is under the manager from its
    // start.
    g->transform()->SetParent(transform(), false);
    return g->AddComponent<PlaylistController>();
}

void AudioManager::StartPlaylist(const std::string& name) {
    // Lets a playlist be started by name even if this runs before Awake has loaded the setup.
    EnsureSetup();
    playlistController()->StartPlaylist(name);
}

void AudioManager::PauseAllPlaylists() {
    for (PlaylistController* c : engine::FindObjectsOfType<PlaylistController>()) c->Pause();
}

void AudioManager::ResumeAllPlaylists() {
    for (PlaylistController* c : engine::FindObjectsOfType<PlaylistController>()) c->Resume();
}

void AudioManager::StopAllPlaylists() {
    if (!engine::World::TryCurrent()) return;
    for (PlaylistController* c : engine::FindObjectsOfType<PlaylistController>()) c->Stop();
}

void AudioManager::ApplyEffectsVolume() {
    const float volume = AudioVolumes::Effects();
    for (auto& g : groups_) g->ApplyEffectsVolume(volume);
}

bool AudioManager::HasStoredEffectsVolume() { return AudioVolumes::HasEffects(); }
float AudioManager::EffectsVolume() { return AudioVolumes::Effects(); }
bool AudioManager::HasStoredMusicVolume() { return AudioVolumes::HasMusic(); }
float AudioManager::MusicVolume() { return AudioVolumes::Music(); }

void AudioManager::SetEffectsVolume(float volume) {
    AudioVolumes::StoreEffects(volume);
    // Uses TryInstance so that changing a setting does not create a manager. With none alive the
    // volume is just stored, and Play reads it later.
    if (AudioManager* live = TryInstance()) live->ApplyEffectsVolume();
}

void AudioManager::SetMusicVolume(float volume) {
    AudioVolumes::StoreMusic(volume);
    if (!engine::World::TryCurrent()) return;
    // Reaches each controller the search finds, not only the manager's own.
    for (PlaylistController* c : engine::FindObjectsOfType<PlaylistController>()) c->ApplyMusicVolume();
}

void AudioManager::Update() {
    const float effects = AudioVolumes::Effects();
    // Unscaled time keeps the groups' timing at normal speed while the game clock is slowed or
    // stopped.
    for (auto& g : groups_) g->Update(engine::Time::unscaledDeltaTime, effects);
}

// The strings are the names callers use, so renaming one breaks those calls. PlaySound is
// overloaded and a member pointer carries no default arguments, hence the one-argument ByName
// forms.
void AudioManager::Describe(engine::TypeBuilder<AudioManager>& t) {
    t.Base<engine::Script>();
    t.Field("setupPath", &AudioManager::setupPath);
    t.Method("PlaySound", &AudioManager::PlaySoundByName);
    t.Method("StopSound", &AudioManager::StopSoundByName);
    t.Method("StartPlaylist", &AudioManager::StartPlaylistByName);
    t.Method("StopAllSounds", &AudioManager::StopAllSounds);
    t.Method("PauseAllPlaylists", &AudioManager::PauseAllPlaylists);
    t.Method("ResumeAllPlaylists", &AudioManager::ResumeAllPlaylists);
    t.Method("StopAllPlaylists", &AudioManager::StopAllPlaylists);
}

}  // namespace kits
