// What the SDL mixer makes of the voices the audio system submits, without a device.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SdlAudioOutput.h"
#include "engine/resources/AudioClip.h"

using namespace engine;

namespace {

// Drives the mixer by hand: each test submits voices, mixes a chosen number of frames and reads
// the interleaved floats, where 2 * i is the left side of frame i. Constant clips make gain and
// length easy to read off, and a ramp shows the play position.
std::shared_ptr<AudioClip> Constant(float value, int frames, int frequency = SdlAudioOutput::kRate) {
    auto clip = AudioClip::Create("tone", frames, 1, frequency);
    clip->data.assign(static_cast<size_t>(frames), value);
    return clip;
}

AudioVoice VoiceOf(const AudioClip& clip, float gain = 1.0f) {
    AudioVoice v;
    v.clip = &clip;
    // A fixed id means later submits of the same clip reach the same mixer voice.
    v.sourceId = 7;
    v.gain = gain;
    return v;
}

std::vector<float> Mix(SdlAudioOutput& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SdlAudioOutputTest, GainPanAndTheClipsEnd) {
    auto mixer = SdlAudioOutput::MixerOnly();
    auto clip = Constant(0.5f, 100);
    AudioVoice voice = VoiceOf(*clip, 0.8f);
    voice.pan = -1.0f;  // all left
    mixer->Submit({voice}, 0.0);
    // Mixes 50 frames past the clip's end. The left side is 0.5 * 0.8 = 0.4.
    std::vector<float> out = Mix(*mixer, 150);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.4f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f) << "a clip that does not loop ends";
}

TEST(SdlAudioOutputTest, LoopsPitchAndRateResample) {
    auto mixer = SdlAudioOutput::MixerOnly();
    // 100 frames of a 24 kHz clip last 200 frames at 48 kHz; at pitch 4, 50.
    auto clip = Constant(0.25f, 100, 24000);
    AudioVoice voice = VoiceOf(*clip);
    voice.pitch = 4.0f;
    mixer->Submit({voice}, 0.0);
    std::vector<float> out = Mix(*mixer, 100);
    // The step is 24000 / 48000 * 4 = 2, so output frame 49 reads clip frame 98 and frame 50 is
    // already at the end.
    EXPECT_FLOAT_EQ(out[2 * 49], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 51], 0.0f);

    voice.loop = true;
    voice.position = 0;
    // The first mixer's voice has run to its end; a fresh one starts at position 0.
    auto looping = SdlAudioOutput::MixerOnly();
    looping->Submit({voice}, 0.0);
    // 400 output frames cover 800 clip frames, eight times round the loop.
    out = Mix(*looping, 400);
    EXPECT_FLOAT_EQ(out[2 * 399], 0.25f) << "a looping voice keeps sounding";
}

TEST(SdlAudioOutputTest, VoicesTheEngineStopsSubmittingFallSilent) {
    auto mixer = SdlAudioOutput::MixerOnly();
    auto clip = Constant(0.5f, 48000);
    AudioVoice voice = VoiceOf(*clip);
    mixer->Submit({voice, voice}, 0.0);  // two voices alike (two one-shots) both sound
    // 0.5 + 0.5 lands exactly on the clamp's limit, so the sum is unaltered.
    EXPECT_FLOAT_EQ(Mix(*mixer, 1)[0], 1.0f);
    // One entry is left, numbered 0, so the voice numbered 1 is dropped.
    mixer->Submit({voice}, 0.0);
    EXPECT_FLOAT_EQ(Mix(*mixer, 1)[0], 0.5f);
    mixer->Submit({}, 0.0);  // stopped or paused
    EXPECT_FLOAT_EQ(Mix(*mixer, 1)[0], 0.0f);
}

TEST(SdlAudioOutputTest, FollowsTheEnginesPositionOnlyWhenItJumps) {
    auto mixer = SdlAudioOutput::MixerOnly();
    auto clip = AudioClip::Create("ramp", 48000, 1, SdlAudioOutput::kRate);
    // Each sample is its own index over 48000, so an output value tells the position it came from.
    for (int i = 0; i < 48000; ++i) clip->data[static_cast<size_t>(i)] = i / 48000.0f;
    AudioVoice voice = VoiceOf(*clip);
    mixer->Submit({voice}, 0.0);
    Mix(*mixer, 1000);
    voice.position = 900;  // the engine's clock is a little behind the device: no jump back
    mixer->Submit({voice}, 0.0);
    // The gap of 100 frames is under the 7200-frame limit, so the mixer goes on from 1000.
    EXPECT_NEAR(Mix(*mixer, 1)[0], 1000 / 48000.0f, 1e-5f);
    voice.position = 24000;  // a seek
    // The mixer stands at 1001, nearly 23000 frames away, so it jumps; the ramp there is 24000 /
    // 48000 = 0.5.
    mixer->Submit({voice}, 0.0);
    EXPECT_NEAR(Mix(*mixer, 1)[0], 0.5f, 1e-5f);
}

}  // namespace
