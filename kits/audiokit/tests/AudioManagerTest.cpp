/*
 * Drives the audio manager through its public calls in a fresh test world and checks the voices it
 * returns, the engine log and the log of clips played. Some tests rely on the game's own setup, so
 * their expected clips and volumes change with that resource; others first load a small JSON setup
 * of their own. Starting a sound takes effect at once, while following, fades and delays need the
 * world to be stepped.
 */
#include <set>

#include "kits/audiokit/tests/AudioKitFixture.h"

using namespace engine;
using namespace kits;
using kits::audiotest::AudioKitTest;

namespace {

using AudioManagerTest = AudioKitTest;

// The first check must come before any call of Instance, as it shows that TryInstance does not
// create a manager.
TEST_F(AudioManagerTest, InstanceIsMadeOnceKeptAcrossScenesAndASecondOneRemovesItself) {
    EXPECT_EQ(AudioManager::TryInstance(), nullptr);
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name, "AudioManager");
    // Living in this scene is what lets the manager outlast a scene change.
    EXPECT_EQ(manager->gameObject()->scene(), &tw.world().dontDestroyScene());
    EXPECT_EQ(AudioManager::Instance(), manager);

    GameObject* second = GameObject::Create("SceneAudio");
    second->AddComponent<AudioManager>();
    // The duplicate is looked for only after a step, which gives it time to notice the first
    // manager and be removed.
    tw.Step();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "is already the audio manager"));
    EXPECT_EQ(GameObject::Find("SceneAudio"), nullptr);
    EXPECT_EQ(AudioManager::Instance(), manager);
}

TEST_F(AudioManagerTest, InstanceFindsTheManagerAlreadyInTheScene) {
    auto* placed = GameObject::Create("Sound")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), placed);
    // The placed manager sits on an object called Sound, so an object named AudioManager would
    // mean a second one had been made.
    EXPECT_EQ(GameObject::Find("AudioManager"), nullptr);
}

// The table pairs each group with the clip it must play; Engine is the one whose clip has a
// different name.
TEST_F(AudioManagerTest, EveryGameGroupAndPlaylistIsConfigured) {
    struct Case {
        const char* group;
        const char* clip;
    };
    const std::vector<Case> groups = {{"UIClick", "UIClick"},           {"GetReward", "GetReward"},
                                      {"TruckSiren", "TruckSiren"},     {"CarBackSound", "CarBackSound"},
                                      {"BodyConnect", "BodyConnect"},   {"Engine", "EngineLoop"}};
    AudioManager* manager = AudioManager::Instance();
    for (const Case& c : groups) {
        SCOPED_TRACE(c.group);
        AudioSource* voice = manager->PlaySound(c.group);
        ASSERT_NE(voice, nullptr);
        EXPECT_TRUE(voice->isPlaying());
        EXPECT_EQ(ClipOf(voice), c.clip);
        // A length above zero shows that the clip holds actual audio and is not just a named
        // placeholder.
        EXPECT_GT(voice->clip->length(), 0.0f);
        EXPECT_EQ(PlayLog().Count(AudioEventKind::Play, c.clip), 1);
    }
    for (const char* playlist : {"Cover", "InGame"}) {
        const PlaylistSetup* found = manager->FindPlaylist(playlist);
        ASSERT_NE(found, nullptr) << playlist;
        EXPECT_FALSE(found->clips.empty());
    }
    // Counted at the end, so it covers loading the setup as well as every play above.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning) + tw.log().Count(LogLevel::Error), 0u);
}

TEST_F(AudioManagerTest, UnknownGroupLogsAndPlaysNothing) {
    AudioManager* manager = AudioManager::Instance();
    EXPECT_EQ(manager->PlaySound("Horn"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no sound group named 'Horn'"));
    // Stopping or fading an unknown group must be harmless; the calls are made for that alone.
    manager->StopSound("Horn");
    manager->FadeOutSound("Horn", 1.0f);
    EXPECT_FALSE(manager->IsSoundPlaying("Horn"));
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, GroupsPickVariationsAndPitchesAndShareALimitedSetOfVoices) {
    AudioManager* manager = AudioManager::Instance();
    // The limit of two voices makes the third play below reuse one, and the pitch range gives the
    // bounds checked in the loop.
    manager->LoadSetupText(R"({ "groups": { "Hit": { "clips": ["Audio/UIClick", "Audio/BodyConnect"],
        "volume": 0.5, "pitchMin": 0.9, "pitchMax": 1.1, "voices": 2 } } })");
    AudioSource* first = manager->PlaySound("Hit", 0.5f);
    AudioSource* second = manager->PlaySound("Hit");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Group volume 0.5 times requested volume 0.5, with the effects volume at 1.
    EXPECT_FLOAT_EQ(first->volume, 0.25f);
    EXPECT_EQ(manager->PlaySound("Hit"), first);  // all voices busy: the oldest is taken over

    std::set<std::string> clips;
    // Forty even picks between two clips would miss one of them with odds of about 2 in 2^40, so
    // both are expected to turn up.
    for (int i = 0; i < 40; ++i) {
        AudioSource* voice = manager->PlaySound("Hit", 1.0f, 2.0f);
        clips.insert(ClipOf(voice));
        // A requested pitch of 2 times the group's 0.9 to 1.1 gives 1.8 to 2.2.
        EXPECT_GE(voice->pitch, 1.8f);
        EXPECT_LE(voice->pitch, 2.2f);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"UIClick", "BodyConnect"}));
}

TEST_F(AudioManagerTest, EffectsVolumeScalesPlayingVoicesAtOnce) {
    AudioManager* manager = AudioManager::Instance();
    AudioSource* voice = manager->PlaySound("GetReward");
    EXPECT_FLOAT_EQ(voice->volume, 1.0f);
    AudioManager::SetEffectsVolume(0.0f);
    EXPECT_FLOAT_EQ(voice->volume, 0.0f);
    // A sound started after the change takes the new volume too, not just the voice already
    // playing.
    EXPECT_FLOAT_EQ(manager->PlaySound("UIClick")->volume, 0.0f);
    // Coming back from 0 proves that the base volume is kept apart: scaling the current volume in
    // place would leave it at 0.
    AudioManager::SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(voice->volume, 0.5f);
}

TEST_F(AudioManagerTest, ThreeDSoundsSitAtThePointOrFollowTheirTransform) {
    AudioManager* manager = AudioManager::Instance();
    AudioSource* siren = manager->PlaySound("TruckSiren", Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(siren->spatialBlend, 1.0f);
    // No step is needed for a fixed point, since the position is set while the sound is being
    // started.
    EXPECT_EQ(siren->transform()->position(), Vector3(5, 0, 0));

    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition(Vector3(0, 0, 10));
    AudioSource* beeper = manager->PlaySound("CarBackSound", truck->transform());
    truck->transform()->SetPosition(Vector3(0, 0, 20));
    // The truck moved after the sound began, and a followed position is copied only in the
    // manager's update.
    tw.Step();
    EXPECT_EQ(beeper->transform()->position(), Vector3(0, 0, 20));

    AudioSource* flat = manager->PlaySound("UIClick");
    EXPECT_FLOAT_EQ(flat->spatialBlend, 0.0f);
}

TEST_F(AudioManagerTest, FadeOutLowersThenStopsAndStopEndsAtOnce) {
    AudioManager* manager = AudioManager::Instance();
    AudioSource* engineSound = manager->PlaySound("Engine");
    EXPECT_TRUE(engineSound->loop);
    EXPECT_FLOAT_EQ(engineSound->volume, 0.6f);
    Time::timeScale = 0.0f;  // fades run on real time
    manager->FadeOutSound("Engine", 1.0f);
    // Ten steps of 0.05 use up half of the fade, leaving 0.6 times 0.5, or 0.3. One step changes
    // the volume by 0.03, so the tolerance of 0.02 would catch a fade that is a whole step off.
    tw.StepSeconds(0.5, 0.05);
    EXPECT_NEAR(engineSound->volume, 0.3f, 0.02f);
    EXPECT_TRUE(manager->IsSoundPlaying("Engine"));
    // This brings the total to 1.1 seconds, a little past the fade's end, so rounding in the
    // summed steps cannot leave the voice playing.
    tw.StepSeconds(0.6, 0.05);
    EXPECT_FALSE(manager->IsSoundPlaying("Engine"));

    // Two groups play at once to show that StopSound touches just the named one, while
    // StopAllSounds ends the other.
    manager->PlaySound("Engine");
    manager->PlaySound("TruckSiren");
    manager->StopSound("Engine");
    EXPECT_FALSE(manager->IsSoundPlaying("Engine"));
    EXPECT_TRUE(manager->IsSoundPlaying("TruckSiren"));
    manager->StopAllSounds();
    EXPECT_FALSE(manager->IsSoundPlaying("TruckSiren"));
}

TEST_F(AudioManagerTest, DelayedSoundStartsAfterItsDelayOfRealTime) {
    AudioManager* manager = AudioManager::Instance();
    Time::timeScale = 0.0f;
    AudioSource* click = manager->PlaySound("UIClick", 1.0f, 1.0f, 0.5f);
    // A voice waiting for its delay already counts as playing, which keeps the group from handing
    // it out as idle.
    EXPECT_TRUE(click->isPlaying());
    tw.StepSeconds(0.4, 0.05);
    // The play log records the real start, so it is still empty at 0.4 seconds and holds the clip
    // at 0.6. Game time stands still throughout.
    EXPECT_TRUE(Played().empty());
    tw.StepSeconds(0.2, 0.05);
    EXPECT_EQ(Played(), (std::vector<std::string>{"UIClick"}));
}

TEST_F(AudioManagerTest, BadSetupIsLoggedAndTheGoodPartsStillLoad) {
    AudioManager* manager = AudioManager::Instance();
    // One text holds several faults: a missing clip and a volume out of range in a group that is
    // otherwise good, a group that is a number, and playlists given as an array. Empty is well
    // formed but has nothing to play.
    manager->LoadSetupText(R"({ "groups": { "Ok": { "clips": ["Audio/UIClick", "Audio/Missing"], "volume": 7 },
        "Broken": 3, "Empty": { "clips": [] } }, "playlists": [] })", "fixture");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "fixture: groups.Ok: no clip at \"Audio/Missing\""));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "groups.Ok: volume 7 is out of range"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "groups.Broken: must be an object"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "\"playlists\" must be an object"));
    // The group survives on its one good clip, and its volume of 7 ends up as 1.
    EXPECT_FLOAT_EQ(manager->PlaySound("Ok")->volume, 1.0f);
    // Empty is kept as a group, so playing it gives the warning about clips and not the one for an
    // unknown name.
    EXPECT_EQ(manager->PlaySound("Empty"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "'Empty' has no clip"));
    EXPECT_FALSE(manager->HasSoundGroup("Broken"));

    EXPECT_FALSE(manager->LoadSetup("Audio/NoSuchSetup"));
    EXPECT_TRUE(manager->HasSoundGroup("Ok"));  // a missing file keeps what was there
    // The second argument is the label that must appear in the error line.
    manager->LoadSetupText("not json", "garbage");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "garbage is not a JSON object"));
}

}  // namespace
