/*
 * Keeps the sound and music switches, the registered audio sources and the settings screens in
 * step. The kit's stored volumes are the one record of each switch: setters write the volume and
 * then mute or unmute the lists, and the screens read it back through FreshState. The lists, the
 * freeze flag and the persistent checker live in SoundSettingLists and are shared by every
 * instance. Registering a source creates the checker, whose Update follows frozen time and scene
 * changes even when no settings screen is open.
 */
#include "core/sound/SoundSetting.h"

#include <algorithm>

#include "core/helpers/FloatText.h"
#include "core/sound/SoundSettingLists.h"
#include "core/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Toggle.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/tween/Tweens.h"

namespace {

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Now() { return FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup())); }

// A volume that was never stored counts as on, whatever value the kit reports: (false, 0) gives
// false, (true, 0) gives true and (true, 0.2) gives false.
bool StoredVolumeIsZero(bool stored, float volume) { return stored && volume == 0.0f; }

}  // namespace

// ---- mute states ----

bool SoundSetting::MixerMuted() {
    return StoredVolumeIsZero(kits::AudioManager::HasStoredEffectsVolume(), kits::AudioManager::EffectsVolume());
}

// The stored volume becomes 0 or 1 and nothing between, so unmuting does not bring back an earlier
// level.
void SoundSetting::SetMixerMuted(bool muted) {
    kits::AudioManager::SetEffectsVolume(muted ? 0.0f : 1.0f);
    SoundSettingLists& lists = SoundSettingLists::Current();
    ToggleMute(lists.additionSoundList, muted);
    // Frozen-time effects stay silent until time runs again; the per-frame check brings them back.
    if (muted || !IsTimeFreeze()) ToggleMute(lists.additionSoundMuteInTimeFreezeList, muted);
}

bool SoundSetting::MusicMuted() {
    return StoredVolumeIsZero(kits::AudioManager::HasStoredMusicVolume(), kits::AudioManager::MusicVolume());
}

void SoundSetting::SetMusicMuted(bool muted) {
    kits::AudioManager::SetMusicVolume(muted ? 0.0f : 1.0f);
    // Reads the state back from the volume just stored, so the write has to come first.
    ToggleMute(SoundSettingLists::Current().additionMusicList, MusicMuted());
    PauseOrResumePlaylists(muted);
}

bool SoundSetting::IsTimeFreeze() { return TimeManager::IsTimeFreeze(); }

void SoundSetting::ToggleMute(const SourceList& list, bool mute) {
    for (const engine::Ref<engine::AudioSource>& entry : list) {
        engine::AudioSource* source = entry.get();
        // An entry already in the wanted state is left alone, so it is neither paused nor resumed
        // here.
        if (!source || source->mute == mute) continue;
        source->mute = mute;
        if (mute && source->isPlaying())
            source->Pause();
        else if (!mute && !source->isPlaying())
            source->UnPause();  // resumes only a paused source
    }
}

void SoundSetting::PauseOrResumePlaylists(bool pause) {
    for (kits::PlaylistController* controller : engine::FindObjectsOfType<kits::PlaylistController>()) {
        if (pause)
            controller->Pause();
        else
            controller->Resume();
    }
}

// ---- registration ----

void SoundSetting::Register(SourceList& list, const std::vector<engine::AudioSource*>& sources) {
    // Dead references are dropped on each registration, so sources lost with old scenes do not
    // pile up.
    std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    for (engine::AudioSource* source : sources) {
        if (!source) continue;
        // Keeps each source in a list once, however often its owner registers it.
        if (std::find(list.begin(), list.end(), engine::Ref<engine::AudioSource>(source)) == list.end())
            list.emplace_back(source);
    }
}

void SoundSetting::AdditionSoundAudio(engine::AudioSource* source, bool muteInTimeFreeze) {
    // Makes sure the checker exists, since without a settings screen nothing else would apply
    // frozen time to the list.
    TimeFreezeChecker();
    SoundSettingLists& lists = SoundSettingLists::Current();
    Register(muteInTimeFreeze ? lists.additionSoundMuteInTimeFreezeList : lists.additionSoundList, {source});
    // Sets just the flag: unlike the overload for several sources, this does not pause one that is
    // playing.
    if (source) source->mute = MixerMuted();
}

void SoundSetting::AdditionSoundAudio(const std::vector<engine::AudioSource*>& sources, bool muteInTimeFreeze) {
    TimeFreezeChecker();
    SoundSettingLists& lists = SoundSettingLists::Current();
    Register(muteInTimeFreeze ? lists.additionSoundMuteInTimeFreezeList : lists.additionSoundList, sources);
    // Covers the sources passed in and not the whole list; ToggleMute skips null ones.
    ToggleMute(SourceList(sources.begin(), sources.end()), MixerMuted());
}

void SoundSetting::AdditionMusicAudio(engine::AudioSource* source) {
    TimeFreezeChecker();
    Register(SoundSettingLists::Current().additionMusicList, {source});
    if (source) source->mute = MusicMuted();
}

void SoundSetting::AdditionMusicAudio(const std::vector<engine::AudioSource*>& sources) {
    TimeFreezeChecker();
    Register(SoundSettingLists::Current().additionMusicList, sources);
    ToggleMute(SourceList(sources.begin(), sources.end()), MusicMuted());
}

const SoundSetting::SourceList& SoundSetting::additionSoundList() {
    return SoundSettingLists::Current().additionSoundList;
}
const SoundSetting::SourceList& SoundSetting::additionSoundMuteInTimeFreezeList() {
    return SoundSettingLists::Current().additionSoundMuteInTimeFreezeList;
}
const SoundSetting::SourceList& SoundSetting::additionMusicList() {
    return SoundSettingLists::Current().additionMusicList;
}

SoundSetting* SoundSetting::TimeFreezeChecker() {
    SoundSettingLists& lists = SoundSettingLists::Current();
    // The reference turns empty if the checker object is destroyed, and the next call then makes a
    // new one. DontDestroyOnLoad keeps it through scene loads.
    if (!lists.TimeFreezeChecker) {
        engine::GameObject* object = engine::GameObject::Create(std::string(kCheckerName));
        engine::DontDestroyOnLoad(object);
        lists.TimeFreezeChecker = object->AddComponent<SoundSetting>();
    }
    return lists.TimeFreezeChecker.get();
}

// ---- the kit by name ----

void SoundSetting::PlaySound(std::string_view name, float volume, float pitch, float delay) {
    if (name.empty()) return;
    if (kits::AudioManager* kit = kits::AudioManager::Instance()) kit->PlaySound(name, volume, pitch, delay);
}

void SoundSetting::PlaySoundDelay(std::string_view name, float delay) { PlaySound(name, 1.0f, 1.0f, delay); }

void SoundSetting::PlaySound(std::string_view name, const engine::Vector3& position, engine::Transform* parent,
                             float volume, float pitch, float delay) {
    if (name.empty()) return;
    kits::AudioManager* kit = kits::AudioManager::Instance();
    if (!kit) return;
    if (parent)
        kit->PlaySound(name, parent, volume, pitch, delay);
    else
        kit->PlaySound(name, position, volume, pitch, delay);
}

engine::AudioSource* SoundSetting::PlaySoundWithReturn(std::string_view name, float pitch) {
    if (name.empty()) return nullptr;
    kits::AudioManager* kit = kits::AudioManager::Instance();
    // The result can be null, as it is for an empty name, so callers must check it.
    return kit ? kit->PlaySound(name, 1.0f, pitch) : nullptr;
}

void SoundSetting::StopSound(std::string_view name) {
    if (name.empty()) return;
    if (kits::AudioManager* kit = kits::AudioManager::Instance()) kit->StopSound(name);
}

void SoundSetting::FadeOutAllOfSound(std::string_view name, float fadeTime) {
    if (name.empty()) return;
    if (kits::AudioManager* kit = kits::AudioManager::Instance()) kit->FadeOutSound(name, fadeTime);
}

void SoundSetting::PlayMusic(std::string_view playlistName, float delayTime, bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    if (delayTime <= 0.0f) {
        StartPlaylist(playlistName);
        return;
    }
    // The name is copied into a string because the caller's view may no longer be valid when the
    // delay ends.
    kits::Tweens::DelayedCall(delayTime, [name = std::string(playlistName)] { StartPlaylist(name); },
                              ignoreTimeScale);
}

void SoundSetting::StartPlaylist(std::string_view name) {
    if (name.empty()) return;
    kits::AudioManager* kit = kits::AudioManager::Instance();
    // Both the kit and its controller may be absent; the request is then dropped.
    kits::PlaylistController* controller = kit ? kit->playlistController() : nullptr;
    if (controller) controller->StartPlaylistUnlessPlaying(std::string(name));
}

void SoundSetting::PlayPlaylistClip(std::string_view clipName) {
    if (clipName.empty()) return;
    kits::AudioManager* kit = kits::AudioManager::Instance();
    kits::PlaylistController* controller = kit ? kit->playlistController() : nullptr;
    if (controller) controller->PlayClipByName(std::string(clipName));
}

void SoundSetting::PauseMusic() { PauseOrResumePlaylists(true); }
void SoundSetting::ResumeMusic() { PauseOrResumePlaylists(false); }
void SoundSetting::StopMusic() {
    for (kits::PlaylistController* controller : engine::FindObjectsOfType<kits::PlaylistController>()) controller->Stop();
}

void SoundSetting::ForceAllFreshState() {
    auto& instances = SoundSettingLists::Current().soundSettingList;
    std::erase_if(instances, [](const engine::Ref<SoundSetting>& s) { return !s; });
    // Loops over a copy, so a refresh that changes the list cannot invalidate the loop. The check
    // inside skips an instance destroyed by an earlier refresh.
    for (const engine::Ref<SoundSetting>& instance : std::vector<engine::Ref<SoundSetting>>(instances))
        if (instance) instance->FreshState();
}

// ---- a settings screen ----

void SoundSetting::OnSound(bool isOn) {
    DebugLine(gameObject()->name + " -> OnSound set isOn " + TrueFalse(isOn) + " -> " + Now());
    // The switch says on while the setter takes muted, hence the negation. The volume must be
    // stored before the refresh, which reads it.
    SetMixerMuted(!isOn);
    ForceAllFreshState();  // other screens' switches follow this one
}

void SoundSetting::OnMusic(bool isOn) {
    DebugLine(gameObject()->name + " -> OnMusic set isOn " + TrueFalse(isOn) + " -> " + Now());
    SetMusicMuted(!isOn);
    ForceAllFreshState();
}

void SoundSetting::OnSoundToggle() {
    SetMixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::FreshState() {
    DebugLine(gameObject()->name + " -> FreshState -> " + Now());
    // Without notifying, so refreshing a switch never writes the state it was just read from.
    if (sound) {
        sound->SetIsOnWithoutNotify(!MixerMuted());
        DebugLine(gameObject()->name + " -> sound toggle item (" + sound->gameObject()->name + ") " +
                  TrueFalse(sound->isOn()) + " -> " + Now());
    }
    if (music) {
        music->SetIsOnWithoutNotify(!MusicMuted());
        DebugLine(gameObject()->name + " -> music toggle item (" + music->gameObject()->name + ") " +
                  TrueFalse(music->isOn()) + " -> " + Now());
    }
}

void SoundSetting::Start() {
    // An instance joins the list once, which lets ForceAllFreshState reach it.
    auto& instances = SoundSettingLists::Current().soundSettingList;
    if (std::find(instances.begin(), instances.end(), engine::Ref<SoundSetting>(this)) == instances.end())
        instances.emplace_back(this);
    // hasInit keeps the listeners from being added a second time.
    if (!hasInit) Init();
}

void SoundSetting::Init() {
    hasInit = true;
    TimeFreezeChecker();
    if (addChangeEventListener) {
        // The listeners hold a reference that turns empty with this object, so a late event does
        // nothing.
        engine::Ref<SoundSetting> self(this);
        if (sound) {
            // Remembers which toggle got the listener, because the public field may point
            // elsewhere by the time OnDestroy removes it.
            boundSound_ = sound;
            soundListener_ = sound->onValueChanged.AddListener([self](bool on) {
                if (self) self->OnSound(on);
            });
        }
        if (music) {
            boundMusic_ = music;
            musicListener_ = music->onValueChanged.AddListener([self](bool on) {
                if (self) self->OnMusic(on);
            });
        }
    }
    FreshState();
}

void SoundSetting::Update() {
    ApplyFreezeState();
    ReapplyAfterSceneChange();
}

void SoundSetting::ApplyFreezeState() {
    SoundSettingLists& lists = SoundSettingLists::Current();
    const bool frozen = IsTimeFreeze();
    // The flag is shared, so the first instance to see a change handles it and the others return
    // here. While sound is off the flag is left as it was: if time freezes with sound off and
    // sound is then turned on, SetMixerMuted leaves these effects muted, and the next frame sets
    // the flag to true, so the thaw later unmutes them.
    if (lists.preNotMuteTimeFreeze == frozen || MixerMuted()) return;
    lists.preNotMuteTimeFreeze = frozen;
    ToggleMute(lists.additionSoundMuteInTimeFreezeList, frozen);
}

void SoundSetting::ReapplyAfterSceneChange() {
    // The kit's object survives scene loads, so a new scene is told by the scene itself (its
    // handle also changes when the same scene is loaded again).
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    kits::AudioManager* kit = kits::AudioManager::TryInstance();
    // Each instance keeps its own handle and kit, so it does the work below once per scene or kit
    // change and returns here on other frames.
    if (scene.handle == sceneHandle_ && kit == masterAudio.get()) return;
    sceneHandle_ = scene.handle;
    nowScene = scene.name;
    masterAudio = kit;
    // Writing back the state just read pushes it to the kit, the lists and the playlists. With
    // music on, this also resumes playlists that PauseMusic paused.
    SetMixerMuted(MixerMuted());
    SetMusicMuted(MusicMuted());
}

void SoundSetting::OnDestroy() {
    // The bound references are empty when no listener was added or the toggle is already gone, so
    // neither case removes anything.
    if (boundSound_) boundSound_->onValueChanged.RemoveListener(soundListener_);
    if (boundMusic_) boundMusic_->onValueChanged.RemoveListener(musicListener_);
}

void SoundSetting::DebugLine(const std::string& line) const {
    if (debugLog) engine::LogError(line, this);
}

void SoundSetting::Describe(engine::TypeBuilder<SoundSetting>& t) {
    // masterAudio and hasInit are not described; a running instance sets them itself.
    t.Base<engine::Script>();
    t.Field("debugLog", &SoundSetting::debugLog);
    t.Field("addChangeEventListener", &SoundSetting::addChangeEventListener);
    t.Field("music", &SoundSetting::music);
    t.Field("sound", &SoundSetting::sound);
    t.Field("nowScene", &SoundSetting::nowScene);
    t.Method("OnSound", &SoundSetting::OnSound);
    t.Method("OnMusic", &SoundSetting::OnMusic);
    t.Method("OnSoundToggle", &SoundSetting::OnSoundToggle);
    t.Method("OnMusicToggle", &SoundSetting::OnMusicToggle);
    t.Method("FreshState", &SoundSetting::FreshState);
}
