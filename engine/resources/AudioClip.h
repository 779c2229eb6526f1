#pragma once
// Decoded audio: interleaved float samples in -1..1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    int frequency = 0;  // sample frames per second
    int channels = 0;
    int samples = 0;  // frames, i.e. samples per channel
    std::vector<float> data;  // samples * channels values, channel-interleaved

    // Seconds; zero for an empty or unconfigured clip.
    float length() const;

    // A silent clip; nullptr (and an error line) for a non-positive channel count or frequency,
    // a negative length or one too long to hold.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int samples, int channels, int frequency);

    // Copy out / in out.size() values starting at frame offsetSamples, wrapping to the start of
    // the clip when the buffer runs past its end. False for an empty clip or an offset outside it.
    bool GetData(std::vector<float>& out, int offsetSamples) const;
    bool SetData(const std::vector<float>& in, int offsetSamples);

    // RIFF/WAVE with integer PCM (8, 16, 24, 32 bit) or 32-bit float samples. A malformed file
    // is refused with an error line and leaves the clip unchanged.
    bool LoadWav(const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
