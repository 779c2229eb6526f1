// Local video playback: pictures decoded in time into a texture of the clip's size, the sound
// through the audio source of its track, and files that can't be played reported once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/RegisterEngineTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AudioClip.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "kits/video/VideoPlayer.h"
#include "testing/video/TestClip.h"

namespace {

using engine::Color32;
using kits::VideoPlayer;

// The closest two of these, green and blue, are 340 apart by the sum that Near takes, far beyond
// its limit of 45, so a picture can't pass for the wrong colour.
const Color32 kRed(220, 30, 30), kGreen(30, 200, 40), kBlue(30, 40, 220), kWhite(240, 240, 240);

// Near enough for a lossy codec's flat picture.
::testing::AssertionResult Near(Color32 got, Color32 want) {
    // Adds up the differences of the three channels and ignores alpha: (210, 40, 35) against kRed
    // gives 10 + 10 + 5 = 25 and passes.
    const int d = std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b);
    if (d <= 45) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so both registrations run repeatedly on the same
    // global registry.
    VideoPlayerTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
    }
    std::string Clip(const std::string& name, video_test::ClipSpec wanted) {
        const std::string path = (folder.Path() / name).string();
        EXPECT_TRUE(video_test::WriteClip(path, wanted));
        return path;
    }
    // Builds the object inactive, so url, source and error listener are in place before OnEnable
    // calls Play. A file that fails to open does so inside SetActive(true), and its message still
    // reaches `errors`.
    VideoPlayer* MakePlayer(const std::string& path, bool loop = false) {
        engine::GameObject* g = engine::GameObject::Create("Video");
        g->SetActive(false);
        auto* player = g->AddComponent<VideoPlayer>();
        player->url = "file://" + path;
        player->isLooping = loop;
        source = g->AddComponent<engine::AudioSource>();
        // Only the player may start this source; otherwise its isPlaying would prove nothing about
        // the video.
        source->playOnAwake = false;
        player->SetTargetAudioSource(0, source);
        player->errorReceived.AddListener([this](std::string m) { errors.push_back(m); });
        g->SetActive(true);
        return player;
    }
    // Row 24, column 32 of a picture 64 wide, index 1568: right only for the 64 by 48 clips used
    // here.
    Color32 Centre(VideoPlayer* p) { return p->texture()->GetPixels32()[24 * 64 + 32]; }

    // Declared before the world, so it is destroyed after it and the clips outlast the players
    // that read them.
    engine::testing::TempFolder folder{"video"};
    engine::TestWorld tw;
    engine::AudioSource* source = nullptr;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PicturesArriveInTimeInATextureOfTheClipsSize) {
    const std::string path = Clip("four.mkv", {64, 48, 10, {kRed, kGreen, kBlue, kWhite}});
    VideoPlayer* player = MakePlayer(path);
    ASSERT_TRUE(player->isPlaying());
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width, 64);
    EXPECT_EQ(player->texture()->height, 48);
    EXPECT_TRUE(Near(Centre(player), kRed));
    // An unchanged revision shows that a frame with no picture due doesn't touch the texture.
    const unsigned revision = player->texture()->revision();
    tw.Step(1, 0.05);
    EXPECT_TRUE(Near(Centre(player), kRed));  // the next picture is due at 0.1 s
    EXPECT_EQ(player->texture()->revision(), revision);
    // The clock now stands at 0.11 s, past the second picture's 0.1 s; the next two steps bring it
    // to 0.21 and 0.31 s.
    tw.Step(1, 0.06);
    EXPECT_TRUE(Near(Centre(player), kGreen));
    tw.Step(1, 0.1);
    EXPECT_TRUE(Near(Centre(player), kBlue));
    tw.Step(1, 0.1);
    EXPECT_TRUE(Near(Centre(player), kWhite));
    EXPECT_EQ(player->frameCount(), 4);
    // The last picture starts at 0.3 s and stays 0.1 s, so the first of these steps, at 0.41 s,
    // ends the clip; the others check that nothing fails afterwards.
    tw.Step(3, 0.1);
    EXPECT_FALSE(player->isPlaying());  // a clip that doesn't loop stops at its end
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAndPlaysOnWhileTheGameIsFrozen) {
    const std::string path = Clip("two.mkv", {64, 48, 10, {kRed, kGreen}});
    VideoPlayer* player = MakePlayer(path, true);
    // Freezes scaled time only; the player reads the unscaled step.
    engine::Time::timeScale = 0.0f;
    tw.Step(1, 0.11);
    EXPECT_TRUE(Near(Centre(player), kGreen));
    // The clock reaches 0.21 s and the clip ends at 0.2 s, so it wraps to 0.01 s, where the first
    // picture is due again within the same frame.
    tw.Step(1, 0.1);
    EXPECT_TRUE(Near(Centre(player), kRed));
    EXPECT_TRUE(player->isPlaying());
    // timeScale is static and would leak into later tests; the EXPECT checks above don't return
    // early, so this line is reached.
    engine::Time::timeScale = 1.0f;
}

TEST_F(VideoPlayerTest, TheClipsSoundPlaysThroughItsTracksSource) {
    video_test::ClipSpec wanted{64, 48, 10, {kRed, kGreen, kBlue, kWhite, kRed}};
    wanted.withSound = true;
    VideoPlayer* player = MakePlayer(Clip("sound.mkv", wanted));
    tw.Step();  // the sound starts with the first frame, once the source is awake
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->channels, 1);
    EXPECT_EQ(source->clip->frequency, 8000);
    // Five pictures at 10 per second last 0.5 s, which is 4000 samples at 8000 Hz; the wide margin
    // leaves room for the sound track's length to differ from the pictures'.
    EXPECT_NEAR(source->clip->samples, 4000, 1100);
    EXPECT_TRUE(source->isPlaying());
    player->Stop();
    EXPECT_FALSE(source->isPlaying());

    // Without a source for the track, or with the sound going elsewhere, nothing is played here.
    VideoPlayer* silent = MakePlayer(Clip("sound2.mkv", wanted));
    // MakePlayer has already started it, so it is stopped before its first Update can hand over
    // any sound. `source` now points to this second player's source.
    silent->Stop();
    silent->audioOutputMode = VideoPlayer::AudioOutputMode::None;
    source->clip = nullptr;
    silent->Play();
    tw.Step();
    // Turning the sound off must not hold back the pictures.
    EXPECT_TRUE(silent->isPlaying());
    EXPECT_FALSE(source->clip);
}

TEST_F(VideoPlayerTest, FilesThatCannotPlayAreReportedOnceAndStopThePlayer) {
    const std::string garbage = (folder.Path() / "garbage.mp4").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // player opens it.
    std::ofstream(garbage) << "this is not a video, only some text pretending to be one";
    const std::string cut = (folder.Path() / "cut.mkv").string();
    {
        const std::string whole = Clip("whole.mkv", {64, 48, 10, {kRed, kGreen, kBlue}});
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Keeps only the first 60 bytes of a real clip, so the file begins like a video but breaks
        // off.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, 60);
    }
    for (const std::string& path : {garbage, (folder.Path() / "missing.mp4").string(), cut}) {
        SCOPED_TRACE(path);
        // The three players share one list; without this the count below would add up.
        errors.clear();
        VideoPlayer* player = MakePlayer(path);
        // The failure came at activation; five more frames show that a stopped player doesn't
        // report it again.
        tw.Step(5, 0.1);
        EXPECT_FALSE(player->isPlaying());
        // Must be an ASSERT, as the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("VideoPlayer: cannot play " + path), std::string::npos);
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "VideoPlayer: cannot play " + path));
    }
    // Only two slashes belong to the scheme; the third starts the absolute path.
    EXPECT_EQ(VideoPlayer::PathOfUrl("file:///tmp/a.mp4"), "/tmp/a.mp4");
    EXPECT_EQ(VideoPlayer::PathOfUrl("/tmp/a.mp4"), "/tmp/a.mp4");
}

}  // namespace

namespace {

TEST_F(VideoPlayerTest, PauseHoldsThePictureSpeedScalesTimeAndTheEndIsAnnounced) {
    const std::string path = Clip("four.mkv", {64, 48, 10, {kRed, kGreen, kBlue, kWhite}});
    VideoPlayer* player = MakePlayer(path);
    int ends = 0;
    // Counts an announcement only if it names this very player.
    player->loopPointReached.AddListener([&](VideoPlayer* from) { ends += from == player; });
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->width(), 64);
    // Some containers end their duration where the last picture starts: an estimate, one short.
    EXPECT_NEAR(player->totalFrameCount(), 4, 1);
    // Play shows the first picture itself, so the index is 0 before any Update.
    EXPECT_EQ(player->frame(), 0);

    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    tw.Step(3, 0.1);
    EXPECT_EQ(player->frame(), 0);  // held
    player->Play();                 // goes on where it was
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(player->frame(), 0);

    player->playbackSpeed = 2.0f;
    // The pictures at 0.1 and 0.2 s both come due in this one frame, taking the index from 0 to 2
    // and leaving the later one on show.
    tw.Step(1, 0.1);  // 0.2 s of clip
    EXPECT_EQ(player->frame(), 2);
    EXPECT_TRUE(Near(Centre(player), kBlue));
    // These steps add 0.6 s of clip and pass its end at 0.4 s; the count must stay at one in the
    // frames after that.
    tw.Step(3, 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Reaching the end closes the file, so the size falls back to 0 as well.
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->width(), 0);
}

}  // namespace
