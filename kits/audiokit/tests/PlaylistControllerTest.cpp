/*
 * Drives a playlist controller, directly and through the manager, and compares three views of the
 * result: the controller's own state, its audio source and the log of play events. The tests share
 * a fixture that holds the manager and its controller, and they step the simulated world to let
 * clips run. The play log runs on through a test, so its counts are either differences from an
 * earlier reading or totals since the test began.
 */
#include "kits/audiokit/PlaylistController.h"
#include "kits/audiokit/tests/AudioKitFixture.h"

using namespace engine;
using namespace kits;
using kits::audiotest::AudioKitTest;

namespace {

class PlaylistTest : public AudioKitTest {
protected:
    // Members are initialised in declaration order, so manager must stay declared above music,
    // which is read through it.
    PlaylistTest() : manager(AudioManager::Instance()), music(manager->playlistController()) {}
    AudioManager* manager;
    PlaylistController* music;
};

TEST_F(PlaylistTest, StartPauseResumeStop) {
    EXPECT_EQ(music->gameObject()->name, "PlaylistController");
    EXPECT_EQ(PlaylistController::Find("PlaylistController"), music);
    manager->StartPlaylist("Cover");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->currentPlaylistName(), "Cover");
    EXPECT_EQ(ClipOf(music->source()), "CoverMusic");
    EXPECT_FLOAT_EQ(music->source()->volume, 0.8f);

    tw.StepSeconds(1.0);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    // Both later checks measure from this position: it must hold through a second of pause, then
    // grow by the 0.5 s stepped after Resume.
    const float pausedAt = music->source()->time();
    tw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(music->source()->time(), pausedAt);
    music->Resume();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->source()->time(), pausedAt + 0.5f, 0.02f);

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->currentPlaylistName(), "");
    music->Resume();  // resumes only what was paused
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->source()->isPlaying());

    // An unknown name is logged as an error and leaves the stopped controller stopped.
    music->StartPlaylist("Elevator");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no playlist named 'Elevator'"));
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(PlaylistTest, StartsWhenNotPlayingOrWhenTheNameDiffers) {
    struct Case {
        const char* before;  // "", "Cover", "Cover paused", "InGame"
        bool restarts;
    };
    // Only a playlist of the same name that is still running is left alone; the same name paused
    // counts as not playing and starts over.
    const std::vector<Case> cases = {{"", true}, {"Cover", false}, {"Cover paused", true}, {"InGame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        music->Stop();
        const std::string before = c.before;
        // Takes the name up to the first space: "Cover paused" gives "Cover", while "Cover" has no
        // space and is used whole.
        if (!before.empty()) music->StartPlaylist(before.substr(0, before.find(' ')));
        if (before.ends_with("paused")) music->Pause();
        tw.StepSeconds(0.5);
        // Read after the setup, which may itself have started the clip, so the difference below
        // counts only the call under test.
        const int starts = PlayLog().Count(AudioEventKind::Play, "CoverMusic");

        music->StartPlaylistUnlessPlaying("Cover");
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->currentPlaylistName(), "Cover");
        EXPECT_EQ(PlayLog().Count(AudioEventKind::Play, "CoverMusic") - starts, c.restarts ? 1 : 0);
        // An untouched playlist keeps the 0.5 s it played during the setup, while a restarted one
        // is back at 0.
        EXPECT_NEAR(music->source()->time(), c.restarts ? 0.0f : 0.5f, 0.02f);
    }
}

TEST_F(PlaylistTest, ClipsFollowEachOtherThenEndOrLoop) {
    manager->LoadSetupText(R"({ "playlists": {
        "Once": { "clips": ["Audio/UIClick", "Audio/BodyConnect"], "loop": false },
        "Round": { "clips": ["Audio/UIClick", "Audio/BodyConnect"], "loop": true } } })");
    // Fetched again so that the test does not rely on the setup load keeping the controller taken
    // in the constructor.
    music = manager->playlistController();
    music->StartPlaylist("Once");
    EXPECT_FALSE(music->source()->loop);
    tw.StepSeconds(0.1);  // the 40 ms click is over
    EXPECT_EQ(music->currentClipIndex(), 1);
    EXPECT_EQ(ClipOf(music->source()), "BodyConnect");
    tw.StepSeconds(0.4);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->currentPlaylistName(), "");

    music->StartPlaylist("Round");
    tw.Step(25);  // about 0.42 s: both clips done, the first playing again
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->currentClipIndex(), 0);
    // One play comes from "Once" and two from "Round", its first pass and its loop.
    EXPECT_EQ(PlayLog().Count(AudioEventKind::Play, "UIClick"), 3);
}

TEST_F(PlaylistTest, MusicVolumeAndPauseResumeReachEveryController) {
    // A second controller on an object of its own, to show that the calls on the manager are not
    // limited to the manager's controller.
    auto* radio = GameObject::Create("Radio")->AddComponent<PlaylistController>();
    manager->StartPlaylist("Cover");
    radio->StartPlaylist("InGame");
    AudioManager::SetMusicVolume(0.5f);
    // The music volume scales each playlist's own: Cover gives 0.8 * 0.5 = 0.4. It is set after
    // both have started, so sources already playing must pick it up.
    EXPECT_FLOAT_EQ(music->source()->volume, 0.4f);
    EXPECT_FLOAT_EQ(radio->source()->volume, 0.35f);

    manager->PauseAllPlaylists();
    EXPECT_TRUE(music->isPaused() && radio->isPaused());
    manager->ResumeAllPlaylists();
    EXPECT_TRUE(music->isPlaying() && radio->isPlaying());
    manager->StopAllPlaylists();
    EXPECT_FALSE(music->isPlaying() || radio->isPlaying());
}

TEST_F(PlaylistTest, ASourcePausedFromOutsideIsNotSkipped) {
    manager->StartPlaylist("InGame");
    music->source()->Pause();  // the game mutes and pauses its registered music sources directly
    tw.StepSeconds(0.5);
    // A paused source is not playing, yet its clip has not ended. Taking the one for the other
    // would move the index on or log a second play.
    EXPECT_EQ(music->currentClipIndex(), 0);
    EXPECT_EQ(PlayLog().Count(AudioEventKind::Play, "InGameMusic"), 1);
    music->source()->UnPause();
    tw.Step();
    EXPECT_TRUE(music->source()->isPlaying());
}

}  // namespace
