/*
 * Checks audio behaviour by stepping a test world through chosen amounts of time and reading back
 * positions, the play log, warnings and submitted voices, so no sound device is needed. The
 * fixture supplies a world and ready-made speakers. Clips run at 1000 frames per second, which
 * makes seconds easy to convert to frames. Several tests are tables whose cases run in one world,
 * so they create a new speaker for each case and clear or reset what would carry over.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/AudioClip.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

constexpr int kRate = 1000;  // sample frames per second: one frame is a millisecond

// Volume, pause and time scale are static and outlive the world of a single test, so SetUp puts
// them back to known values before each one.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes(TypeRegistry::Global());
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        // Restores the listener's statics even after a failed assertion, so that a later test does
        // not start out paused or quiet.
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        return AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
    }
    AudioSource* Speaker(float clipSeconds = 1.0f) {
        // The clip is assigned after AddComponent, so playOnAwake, which is on by default, finds
        // nothing to start when the component is enabled. Tests therefore begin with a silent
        // speaker and an unused log.
        GameObject* g = GameObject::Create("Speaker");
        auto* s = g->AddComponent<AudioSource>();
        s->clip = Clip("Tone", clipSeconds);
        return s;
    }
    AudioPlayLog& Log() { return tw.world().GetSystem<AudioSystem>().log(); }
    TestWorld tw;
};

// Runs a space-separated list of operations; "step" lets 0.25 s of real time pass.
void RunScript(AudioSource& s, TestWorld& tw, const std::string& script) {
    // FAIL returns from this helper alone: an unknown word marks the test as failed, but the
    // caller still goes on to its checks.
    std::istringstream ops(script);
    for (std::string op; ops >> op;) {
        if (op == "play") s.Play();
        else if (op == "pause") s.Pause();
        else if (op == "unpause") s.UnPause();
        else if (op == "stop") s.Stop();
        else if (op == "step") tw.Step(1, 0.25);
        else if (op == "disable") s.SetEnabled(false);
        else if (op == "enable") s.SetEnabled(true);
        else if (op == "deactivate") s.gameObject()->SetActive(false);
        else if (op == "activate") s.gameObject()->SetActive(true);
        else FAIL() << "unknown op " << op;
    }
}

// Each script runs on a new speaker and is judged by its final state. In "play step step pause
// play step" the position reaches 0.5, the second play resets it to 0 and clears the pause, and
// the last step leaves 0.25.
TEST_F(AudioSourceTest, PlayPauseUnpauseStopStateTable) {
    struct Case {
        const char* script;
        bool playOnAwake;
        bool playing;
        bool paused;
        float time;
    };
    const std::vector<Case> cases = {
        {"play step", false, true, false, 0.25f},
        {"play step pause step", false, false, true, 0.25f},
        {"play step pause step unpause step", false, true, false, 0.5f},
        {"play step stop unpause step", false, false, false, 0.0f},  // unpause never restarts
        {"unpause step", false, false, false, 0.0f},
        {"pause unpause", false, false, false, 0.0f},                // nothing to pause
        {"play pause stop unpause", false, false, false, 0.0f},
        {"play step step pause play step", false, true, false, 0.25f},  // play starts over
        {"play step step play step", false, true, false, 0.25f},
        {"play step disable enable step", false, false, false, 0.0f},   // disabling stops
        {"play step deactivate activate", true, true, false, 0.0f},     // plays again on enable
        {"disable play enable", false, false, false, 0.0f},             // refused while disabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        AudioSource* s = Speaker();
        s->playOnAwake = c.playOnAwake;
        RunScript(*s, tw, c.script);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_EQ(s->isPaused(), c.paused);
        EXPECT_NEAR(s->time(), c.time, 1e-3);
        Destroy(s->gameObject());
        // A frame of zero seconds follows the destroy without moving any sound on.
        tw.Step(1, 0.0);
    }
    // The warning comes from the "disable play enable" case, where play is refused.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "cannot play a disabled audio source"));
}

// The expected time is steps * 0.1 * pitch, wrapped at 1 s when looping: 8 steps at pitch 2 make
// 1.6 s, which wraps to 0.6. The step counts avoid landing exactly on the clip's end, where
// rounding could decide the result either way.
TEST_F(AudioSourceTest, PositionFollowsRealTimeTimesPitchAndEndsOrWraps) {
    struct Case {
        bool loop;
        float pitch;
        float timeScale;
        int steps;  // of 0.1 s
        bool playing;
        float time;
        int ends;
    };
    const std::vector<Case> cases = {
        {false, 1.0f, 1.0f, 9, true, 0.9f, 0},
        {false, 1.0f, 0.0f, 5, true, 0.5f, 0},  // frozen game time does not stop sound
        {false, 1.0f, 1.0f, 11, false, 0.0f, 1},
        {false, 2.0f, 1.0f, 6, false, 0.0f, 1},
        {false, 0.5f, 1.0f, 18, true, 0.9f, 0},
        {true, 1.0f, 1.0f, 13, true, 0.3f, 0},
        {true, 2.0f, 1.0f, 8, true, 0.6f, 0},
        {true, 1.0f, 0.0f, 25, true, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " pitch " << c.pitch << " scale " << c.timeScale
                                        << " steps " << c.steps);
        // All speakers here share the clip name "Tone", so without clearing, ends from earlier
        // cases would be counted again.
        Log().Clear();
        Time::timeScale = c.timeScale;
        AudioSource* s = Speaker(1.0f);
        s->loop = c.loop;
        s->pitch = c.pitch;
        s->Play();
        tw.Step(c.steps, 0.1);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_NEAR(s->time(), c.time, 2e-3);
        EXPECT_NEAR(s->timeSamples(), c.time * kRate, 2.0);
        EXPECT_EQ(Log().Count(AudioEventKind::End, "Tone"), c.ends);
        Destroy(s->gameObject());
        tw.Step(1, 0.0);
    }
}

// Three steps use 0.3 s of the 0.5 s wait, the ten paused steps use none, and two more finish it.
// The clip then starts at about 0, and three further steps bring it to 0.3 s.
TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndItsWaitHoldsWhilePaused) {
    AudioSource* s = Speaker();
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());
    tw.Step(3, 0.1);
    // isPlaying is already true during the wait, but the Play event is held back until the sound
    // starts.
    EXPECT_EQ(Log().Count(AudioEventKind::Play), 0);
    s->Pause();
    tw.Step(10, 0.1);
    s->UnPause();
    tw.Step(2, 0.1);
    EXPECT_EQ(Log().Count(AudioEventKind::Play, "Tone"), 1);
    EXPECT_NEAR(s->time(), 0.0f, 2e-3);
    tw.Step(3, 0.1);
    EXPECT_NEAR(s->time(), 0.3f, 2e-3);
}

TEST_F(AudioSourceTest, OneShotsAreCountedVoicesBesideTheMainClip) {
    AudioSource* s = Speaker();
    s->PlayOneShot(Clip("Short", 0.3f), 0.5f);
    s->PlayOneShot(Clip("Long", 0.6f));
    EXPECT_EQ(s->oneShotCount(), 2);
    EXPECT_FALSE(s->isPlaying());  // isPlaying is about the main clip only
    // After 0.4 s the 0.3 s clip has gone and the 0.6 s clip is at frame 400.
    tw.Step(4, 0.1);
    EXPECT_EQ(s->oneShotCount(), 1);
    s->Pause();
    // Unpaused, these 0.5 s would have finished the long clip, so a count of 1 shows that the
    // pause held it. The next three steps take it to frame 700, past its end at 600.
    tw.Step(5, 0.1);
    EXPECT_EQ(s->oneShotCount(), 1);
    s->UnPause();
    tw.Step(3, 0.1);
    EXPECT_EQ(s->oneShotCount(), 0);

    s->Play();
    s->PlayOneShot(Clip("Short", 0.3f));
    s->Stop();  // stops the one-shots with the clip
    EXPECT_EQ(s->oneShotCount(), 0);
    // The log keeps one-shots that Stop cut off, in the order they were started.
    EXPECT_EQ(Log().Clips(AudioEventKind::PlayOneShot), (std::vector<std::string>{"Short", "Long", "Short"}));

    s->PlayOneShot(nullptr);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "PlayOneShot without a clip"));
}

// Every event must carry the clip name, including Stop and UnPause, which take it from the state
// as it was when they were called.
TEST_F(AudioSourceTest, PlayLogNamesClipAndObjectInOrder) {
    AudioSource* s = Speaker();
    s->Play();
    s->Pause();
    s->UnPause();
    s->Stop();
    s->Stop();  // already stopped: nothing to record
    std::vector<AudioEventKind> kinds;
    for (const AudioEvent& e : Log().events()) {
        kinds.push_back(e.kind);
        EXPECT_EQ(e.clip, "Tone");
        EXPECT_EQ(e.source, "Speaker");
    }
    EXPECT_EQ(kinds, (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                  AudioEventKind::UnPause, AudioEventKind::Stop}));
}

TEST_F(AudioSourceTest, SeekingWhileStoppedSetsTheStartAndIsClampedToTheClip) {
    AudioSource* s = Speaker();
    // Seeking while stopped sets where Play begins: 400 frames, then 100 more from the step, give
    // 0.5 s.
    s->SetTime(0.4f);
    s->Play();
    tw.Step(1, 0.1);
    EXPECT_NEAR(s->time(), 0.5f, 2e-3);
    // 5 s is frame 5000 of a 1000-frame clip, so the position is clamped to the last frame, 999.
    s->SetTime(5.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "outside the clip"));
    EXPECT_EQ(s->timeSamples(), kRate - 1);
    s->clip = nullptr;
    // Clearing the clip is not enough for the next check: the source goes on using the clip it
    // started with until stopped, so a seek before this would still succeed.
    s->Stop();
    s->SetTime(0.1f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "without a clip"));
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no clip to play"));
}

// The listener's pause is separate from a source's own, so the held speaker still reports that it
// is playing while its position stays at 0. Once released, it moves on from there.
TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    AudioSource* held = Speaker();
    AudioSource* menu = Speaker();
    menu->ignoreListenerPause = true;
    held->Play();
    menu->Play();
    AudioListener::pause = true;
    tw.Step(3, 0.1);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(held->time(), 0.0f, 1e-6);
    EXPECT_NEAR(menu->time(), 0.3f, 2e-3);
    AudioListener::pause = false;
    tw.Step(1, 0.1);
    EXPECT_NEAR(held->time(), 0.1f, 2e-3);
}

// The listener is never moved, and each speaker is placed along z at the case's distance from the
// origin. No step or Play is needed, because the volume is worked out from the current fields when
// asked.
TEST_F(AudioSourceTest, EffectiveVolumeAppliesMuteListenerVolumeAndDistance) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    struct Case {
        float volume;
        bool mute;
        float listenerVolume;
        float blend;
        float distance;
        float expected;
    };
    const std::vector<Case> cases = {
        {0.8f, false, 1.0f, 0.0f, 10.0f, 0.8f},
        {0.8f, true, 1.0f, 0.0f, 0.0f, 0.0f},
        {0.8f, false, 0.5f, 0.0f, 0.0f, 0.4f},
        {1.0f, false, 1.0f, 1.0f, 0.5f, 1.0f},   // inside minDistance
        {1.0f, false, 1.0f, 1.0f, 10.0f, 0.1f},  // minDistance / distance
        {1.0f, false, 1.0f, 0.5f, 10.0f, 0.55f},
        {1.0f, false, 1.0f, 1.0f, 1000.0f, 0.02f},  // no further loss past maxDistance (50)
        {3.0f, false, 2.0f, 0.0f, 0.0f, 1.0f},      // both volumes read clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " blend " << c.blend << " at " << c.distance);
        // Speakers from earlier cases stay in the world, which does no harm as each volume depends
        // on its own source and the shared listener.
        AudioSource* s = Speaker();
        s->volume = c.volume;
        s->mute = c.mute;
        s->spatialBlend = c.blend;
        s->maxDistance = 50.0f;
        s->transform()->SetPosition(Vector3(0, 0, c.distance));
        AudioListener::volume = c.listenerVolume;
        EXPECT_NEAR(s->EffectiveVolume(), c.expected, 1e-4);
    }
}

// Covers the path from JSON field names through instantiation to playback. The clip has to be
// resolved before the source is enabled, or playOnAwake would find none. The second source has a
// clip too, so its absence from the log is due to its flag.
TEST_F(AudioSourceTest, TemplateSourceLoadsItsClipByPathAndPlaysOnAwake) {
    auto radio = Template::FromJson(Json::parse(R"({ "name": "Radio", "components": [
        { "type": "AudioSource", "clip": "Audio/EngineLoop", "loop": true, "volume": 0.5 },
        { "type": "AudioSource", "clip": "Audio/UIClick", "playOnAwake": false } ] })"), "Radio");
    GameObject* made = Instantiate(radio);
    ASSERT_NE(made, nullptr);
    std::vector<AudioSource*> sources = made->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    ASSERT_TRUE(sources[0]->clip && sources[1]->clip);
    EXPECT_EQ(sources[0]->clip->name, "EngineLoop");
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(sources[0]->loop);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(Log().Clips(AudioEventKind::Play), (std::vector<std::string>{"EngineLoop"}));
}

// Each Submit overwrites the caller's vector, leaving just the latest frame's voices. Their clip
// pointers are promised only during the call, so tests should compare the plain values.
class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<AudioVoice>& into) : into_(into) {}
    void Submit(const std::vector<AudioVoice>& voices, double) override { into_ = voices; }

private:
    std::vector<AudioVoice>& into_;
};

// The main voice comes before the source's one-shots, which the indexes below rely on. The
// one-shot's gain is source volume times its scale, 0.5 * 0.5 = 0.25. The paused speaker adds
// nothing, so two voices remain.
TEST_F(AudioSourceTest, OutputReceivesAudibleVoicesWithTheirGains) {
    std::vector<AudioVoice> heard;
    tw.world().GetSystem<AudioSystem>().SetOutput(std::make_unique<RecordingOutput>(heard));
    AudioSource* s = Speaker();
    s->volume = 0.5f;
    s->Play();
    s->PlayOneShot(Clip("Blip", 0.5f), 0.5f);
    AudioSource* paused = Speaker();
    paused->Play();
    paused->Pause();
    tw.Step(1, 0.1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].oneShot);
    EXPECT_FLOAT_EQ(heard[0].gain, 0.5f);
    EXPECT_NEAR(heard[0].position, 100.0, 0.5);
    EXPECT_TRUE(heard[1].oneShot);
    EXPECT_FLOAT_EQ(heard[1].gain, 0.25f);
    // Muting lowers the gain but keeps the voices: the one-shot is at frame 200 of 500 by then, so
    // the count is still 2.
    s->mute = true;
    tw.Step(1, 0.1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[0].gain, 0.0f);
}

}  // namespace
