/*
 * Checks how the mute switches, registered audio sources, the playlist and frozen time act on one
 * another. SoundSetting keeps its mute states and source lists in static members, so they are
 * shared by the screens and do not belong to one of them. A mute switch acts at once, while a
 * change of time scale is noticed only by a checker object in the next frame, hence the steps
 * after SetScale. The second argument of AdditionSoundAudio chooses the list: true for sources
 * that also fall silent in frozen time, false for plain effects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/sound/BGMStayCtrl.h"
#include "core/sound/ButtonSoundOnClick.h"
#include "core/CoreTypes.h"
#include "core/sceneflow/SceneFlowTypes.h"
#include "core/sound/SoundOpenClose.h"
#include "core/sound/SoundSetting.h"
#include "core/TimeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Toggle.h"
#include "kits/KitTypes.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/notify/NotificationCenter.h"

using namespace engine;

namespace {

// Registers the component types and resets the listener. Volume and pause are static, so a value
// left by an earlier test would otherwise carry over.
void RegisterAll() {
    RegisterCoreTypes(TypeRegistry::Global());
    kits::RegisterKitTypes(TypeRegistry::Global());
    RegisterSceneFlowTypes(TypeRegistry::Global());
    AudioListener::volume = 1.0f;
    AudioListener::pause = false;
}

// A looping ten-second tone already playing, as the cab, crane or weather sounds are.
AudioSource* PlayingSource(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    // Only needed when a component is to find the source below its own object, as SoundOpenClose
    // does.
    if (parent) object->transform()->SetParent(parent->transform());
    auto* source = object->AddComponent<AudioSource>();
    // Leaves the explicit Play below as the only thing that starts the source.
    source->playOnAwake = false;
    source->loop = true;
    // 480000 samples at 48000 a second give ten seconds, far more than the tests step through.
    source->clip = AudioClip::Create(name, 480000, 1, 48000);
    source->Play();
    return source;
}

// A settings screen with its two switches.
struct SettingsScreen {
    // None of these pointers owns anything; they hold only as long as the test world does.
    SoundSetting* setting;
    Toggle* sound;
    Toggle* music;
};

// The switches are separate objects that the screen knows only through these two references. They
// are set before the first step, so the screen finds them when it starts.
SettingsScreen MakeScreen(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    Toggle* sound = GameObject::Create(name + "Sound")->AddComponent<Toggle>();
    Toggle* music = GameObject::Create(name + "Music")->AddComponent<Toggle>();
    auto* setting = object->AddComponent<SoundSetting>();
    setting->sound = sound;
    setting->music = music;
    return {setting, sound, music};
}

class SoundSettingTest : public ::testing::Test {
protected:
    // Runs after the tw member has been constructed, so the world is there before the types are
    // registered.
    SoundSettingTest() { RegisterAll(); }
    // Looked up at each use, so no controller pointer is kept across scene loads.
    kits::PlaylistController* Music() { return kits::AudioManager::Instance()->playlistController(); }
    TestWorld tw;
};

TEST_F(SoundSettingTest, AFreshInstallHasBothOnAndEverySwitchFollowsTheState) {
    SettingsScreen menu = MakeScreen("menu");
    SettingsScreen pause = MakeScreen("pause");
    // The layout contradicts the stored state on purpose: the switch being on after the step shows
    // that the screen copied the state into it.
    menu.sound->SetIsOnWithoutNotify(false);  // as laid out, before the screen starts
    tw.Step();
    EXPECT_FALSE(SoundSetting::MixerMuted());
    EXPECT_FALSE(SoundSetting::MusicMuted());
    EXPECT_TRUE(menu.sound->isOn());
    EXPECT_TRUE(menu.music->isOn());
    ASSERT_NE(SoundSetting::TimeFreezeChecker(), nullptr);
    EXPECT_EQ(SoundSetting::TimeFreezeChecker()->gameObject()->name, "SoundsTimeFreezeChecker");

    // A switch shows the opposite of its mute state, so muting turns it off. Both screens follow
    // without a step in between.
    menu.setting->OnSoundToggle();
    EXPECT_TRUE(SoundSetting::MixerMuted());
    EXPECT_FLOAT_EQ(kits::AudioManager::EffectsVolume(), 0.0f);
    EXPECT_FALSE(menu.sound->isOn());
    EXPECT_FALSE(pause.sound->isOn());

    // Unlike SetIsOnWithoutNotify, this tells the listeners, and that is how the change reaches
    // the shared state and the other screen.
    pause.music->SetIsOn(false);  // the player flips a switch
    EXPECT_TRUE(SoundSetting::MusicMuted());
    EXPECT_FLOAT_EQ(kits::AudioManager::MusicVolume(), 0.0f);
    EXPECT_FALSE(menu.music->isOn());

    menu.setting->OnMusicToggle();
    EXPECT_FALSE(SoundSetting::MusicMuted());
    EXPECT_TRUE(pause.music->isOn());
    // Still off from the first toggle: changing the music leaves the effects alone.
    EXPECT_FALSE(pause.sound->isOn());
}

TEST(SoundSettingRestart, MuteStatesSurviveARestart) {
    engine::testing::TempFolder folder("sound");
    // One file serves both worlds below. The folder is declared outside their scopes, so it
    // outlives them.
    const std::filesystem::path file = folder / "prefs.db";
    {
        TestWorld tw;
        RegisterAll();
        Prefs::Use(Prefs::OpenFile(file));
        // The two states differ, so mixing them up would show. The muted effects carry the proof,
        // since unmuted is also what a fresh install has.
        SoundSetting::SetMixerMuted(true);
        SoundSetting::SetMusicMuted(false);
    }
    {
        TestWorld tw;  // a new run over the same stored settings
        RegisterAll();
        // Opened before the screen is made, so that its switches start from the stored states.
        Prefs::Use(Prefs::OpenFile(file));
        SettingsScreen menu = MakeScreen("menu");
        tw.Step();
        EXPECT_TRUE(SoundSetting::MixerMuted());
        EXPECT_FALSE(SoundSetting::MusicMuted());
        EXPECT_FALSE(menu.sound->isOn());
        EXPECT_TRUE(menu.music->isOn());
        AudioSource* horn = PlayingSource("horn");
        // Registering is enough to mute the source, without a step or a new toggle.
        SoundSetting::AdditionSoundAudio(horn, false);
        EXPECT_TRUE(horn->mute);
        // Lets go of the file-backed store while its folder still exists.
        Prefs::Use(nullptr);
    }
}

TEST_F(SoundSettingTest, FreezeListFallsSilentWhileTimeIsFrozenAndResumesWhereItWas) {
    AudioSource* engineSound = PlayingSource("engine");
    AudioSource* wipers = PlayingSource("wipers");
    AudioSource* click = PlayingSource("click");
    AudioSource* crane = PlayingSource("crane");
    crane->Stop();  // registered, but not running when time stops
    // Registers several sources in one call, the stopped crane among them; it is muted with the
    // others although it has nothing to pause.
    SoundSetting::AdditionSoundAudio(std::vector<AudioSource*>{engineSound, wipers, crane}, true);
    SoundSetting::AdditionSoundAudio(click, false);
    tw.Step();

    TimeManager::SetScale(0.0f);
    EXPECT_FALSE(engineSound->mute);  // not before the next frame's check
    tw.Step();
    for (AudioSource* frozen : {engineSound, wipers, crane}) EXPECT_TRUE(frozen->mute) << frozen->clip->name;
    // Pausing as well as muting is what keeps the position; a source that was only muted would
    // play on unheard.
    EXPECT_TRUE(engineSound->isPaused());
    EXPECT_FALSE(click->mute);
    EXPECT_TRUE(click->isPlaying());
    const float heldAt = engineSound->time();
    // Half a second is stepped at time scale zero, so a source still running would have moved on
    // by about 0.5.
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(engineSound->time(), heldAt);

    TimeManager::SetScale(1.0f);
    tw.Step();
    for (AudioSource* frozen : {engineSound, wipers, crane}) EXPECT_FALSE(frozen->mute) << frozen->clip->name;
    EXPECT_TRUE(engineSound->isPlaying());
    EXPECT_GE(engineSound->time(), heldAt);  // resumed, not started over
    EXPECT_FALSE(crane->isPlaying());        // a stopped source is never restarted
}

TEST_F(SoundSettingTest, UnmutingWhileFrozenBringsPlainEffectsBackAtOnceAndTheFreezeListWhenTimeRuns) {
    AudioSource* engineSound = PlayingSource("engine");
    AudioSource* click = PlayingSource("click");
    SoundSetting::AdditionSoundAudio(engineSound, true);
    SoundSetting::AdditionSoundAudio(click, false);
    TimeManager::SetScale(0.0f);
    // Lets the checker see the frozen time first, so the engine sound is already silent when the
    // mute switch comes into play.
    tw.Step(2);

    SoundSetting::SetMixerMuted(true);
    // No step since the switch was set: plain effects are muted and paused inside the call.
    EXPECT_TRUE(click->mute);
    EXPECT_TRUE(click->isPaused());
    tw.Step();
    SoundSetting::SetMixerMuted(false);
    EXPECT_FALSE(click->mute);
    EXPECT_TRUE(click->isPlaying());
    // The engine sound had two reasons to be silent, the switch and the frozen time, and only the
    // first has been lifted.
    EXPECT_TRUE(engineSound->mute);
    // Gives the checker several frames in which it could wrongly bring the source back.
    tw.Step(3);
    EXPECT_TRUE(engineSound->mute);  // time is still frozen

    TimeManager::SetScale(1.0f);
    tw.Step();
    EXPECT_FALSE(engineSound->mute);
    EXPECT_TRUE(engineSound->isPlaying());
}

TEST_F(SoundSettingTest, ASourceIsListedOnceAndDestroyedOnesAreDroppedAtTheNextRegistration) {
    AudioSource* horn = PlayingSource("horn");
    AudioSource* siren = PlayingSource("siren");
    SoundSetting::AdditionSoundAudio(horn, false);
    SoundSetting::AdditionSoundAudio(horn, false);
    SoundSetting::AdditionSoundAudio(siren, false);
    // Three registrations give two entries, because the repeated horn is not added again.
    EXPECT_EQ(SoundSetting::additionSoundList().size(), 2u);
    EXPECT_TRUE(SoundSetting::additionSoundMuteInTimeFreezeList().empty());

    Destroy(siren->gameObject());
    tw.Step();
    // A null source adds nothing but still triggers the clean-up, so the list goes from two
    // entries to one. The cast picks the form that takes a single source.
    SoundSetting::AdditionSoundAudio(static_cast<AudioSource*>(nullptr), false);
    EXPECT_EQ(SoundSetting::additionSoundList().size(), 1u);

    AudioSource* radio = PlayingSource("radio");
    // Muted before the radio is registered, so its mute can only come from the registration.
    SoundSetting::SetMusicMuted(true);
    SoundSetting::AdditionMusicAudio(radio);
    EXPECT_TRUE(radio->mute);
    EXPECT_FALSE(horn->mute);  // effects and music are separate switches
}

TEST_F(SoundSettingTest, MutedMusicPausesThePlaylistsAndStatesAreReappliedAfterASceneChange) {
    // Scenes are loaded by name from this build list, so "Level" has to be in it.
    SceneManager::System().SetBuild(BuildSettings({"Menu", "Level"}));
    AudioSource* radio = PlayingSource("radio");
    // Without this the radio would go with its scene, and the pointer used after the load would
    // dangle.
    DontDestroyOnLoad(radio->gameObject());  // the cab radio of a kept vehicle
    SoundSetting::AdditionMusicAudio(radio);
    SoundSetting::StartPlaylist("Cover");
    tw.Step();
    ASSERT_TRUE(Music()->isPlaying());

    SoundSetting::SetMusicMuted(true);
    EXPECT_TRUE(Music()->isPaused());
    EXPECT_TRUE(radio->mute);
    SoundSetting::SetMusicMuted(false);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FALSE(radio->mute);

    SoundSetting::SetMusicMuted(true);
    // Brings the playlist and the radio out of step with the muted state, to show when that state
    // is enforced again.
    Music()->Resume();  // something behind the settings' back
    radio->mute = false;
    tw.Step(2);
    EXPECT_TRUE(Music()->isPlaying());  // nothing watches within a scene

    SceneManager::LoadScene("Level");
    // Two frames let the load complete and the checker notice the new scene and reapply the
    // states.
    tw.Step(2);
    EXPECT_EQ(SoundSetting::TimeFreezeChecker()->nowScene, "Level");
    EXPECT_TRUE(Music()->isPaused());
    EXPECT_TRUE(radio->mute);

    Music()->Resume();
    // The scene name stays "Level", so comparing names alone would miss this reload.
    SceneManager::LoadScene("Level");  // the same scene again is a scene change too
    tw.Step(2);
    EXPECT_TRUE(Music()->isPaused());

    SoundSetting::StartPlaylist("Cover");  // a paused playlist starts over when asked for
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundSettingTest, SceneCompanionsStartMusicCollectSourcesAndMakeClickSources) {
    GameObject* scene = GameObject::Create("scene");
    scene->AddComponent<BGMStayCtrl>()->MusicName = "InGame";
    tw.Step();
    // Music does not start with the scene's first frame but after a short delay, which ends within
    // the next 0.15 s.
    EXPECT_FALSE(Music()->isPlaying());
    tw.StepSeconds(0.15);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(Music()->currentPlaylistName(), "InGame");

    GameObject* cab = GameObject::Create("cab");
    AudioSource* wipers = PlayingSource("wipers", cab);
    auto* openClose = cab->AddComponent<SoundOpenClose>();
    tw.Step();
    EXPECT_EQ(openClose->audioSource.size(), 1u);
    // Added after the cab's sources were first collected, so it stays unknown until the
    // notification below makes the component collect again.
    AudioSource* indicator = PlayingSource("indicator", cab);
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "CloseAudioSource");
    EXPECT_EQ(openClose->audioSource.size(), 2u);
    const auto& frozenList = SoundSetting::additionSoundMuteInTimeFreezeList();
    // Two and not three: the wipers were there for both collections but are listed once.
    EXPECT_EQ(frozenList.size(), 2u);
    TimeManager::SetScale(0.0f);
    tw.Step();
    EXPECT_TRUE(wipers->mute);
    EXPECT_TRUE(indicator->mute);

    // Set before the button exists, so that its new source has to pick up the muted state by
    // itself.
    SoundSetting::SetMixerMuted(true);
    GameObject* button = GameObject::Create("button");
    auto* buttonSound = button->AddComponent<ButtonSoundOnClick>();
    buttonSound->click = AudioClip::Create("click", 4800, 1, 48000);
    tw.Step();
    ASSERT_TRUE(buttonSound->source);
    EXPECT_EQ(buttonSound->source->clip, buttonSound->click);
    EXPECT_FALSE(buttonSound->source->loop);
    EXPECT_FALSE(buttonSound->source->isPlaying());
    EXPECT_TRUE(buttonSound->source->mute);
    // The click source joins the plain list, so it is the only entry there; the cab's two sources
    // are in the freeze list.
    EXPECT_EQ(SoundSetting::additionSoundList().size(), 1u);
}

}  // namespace
