#pragma once
// The world's voices through the default SDL audio device: stereo float at 48 kHz, mixed on
// SDL's audio thread (linear resampling for the clip's rate and pitch, balance panning). Each frame's submit sets which voices sound and at what gain, pitch and pan;
// between submits the mixer plays on by itself, and only re-syncs to the engine's play position
// when the two drift apart (a seek or a restart).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kRate = 48000;

    // Null, with the reason in `why`, when no audio device opens.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& why);
    // The mixer alone, with no device: for tests that check what it mixes.
    static std::unique_ptr<SdlAudioOutput> MixerOnly() { return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput()); }
    ~SdlAudioOutput() override;

    void Submit(const std::vector<AudioVoice>& voices, double seconds) override;

    // Mixes `frames` stereo frames into out (2 * frames floats); the device callback, and tests.
    void Mix(float* out, int frames);

private:
    SdlAudioOutput() = default;

    struct Samples {
        std::vector<float> data;
        int channels = 1;
        int frequency = kRate;
        int frames = 0;
    };
    struct Voice {
        std::shared_ptr<const Samples> samples;
        double position = 0.0;  // frames into the clip
        float gain = 0.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        bool loop = false;
        bool seen = false;
    };
    using VoiceKey = std::tuple<int, const void*, bool, int>;  // source, clip, one-shot, n-th alike
    std::shared_ptr<const Samples> SamplesOf(const class AudioClip& clip);

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    std::map<VoiceKey, Voice> voices_;
    std::map<const void*, std::shared_ptr<const Samples>> clips_;
};

}  // namespace engine
