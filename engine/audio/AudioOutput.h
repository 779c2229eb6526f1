#pragma once
// The seam between the audio system and a device. Once per frame the system hands the output
// every voice that should be heard, with its clip, play position, pitch and gain; a device backend
// (SDL later) mixes from these. Headless runs set no output and stay silent.
#include <vector>

namespace engine {

class AudioClip;

struct AudioVoice {
    const AudioClip* clip = nullptr;  // valid for the duration of the Submit call
    int sourceId = 0;                 // instance id of the source, stable while it plays
    bool oneShot = false;
    double position = 0.0;            // sample frames into the clip
    float pitch = 1.0f;
    float gain = 0.0f;                // volume after mute, listener volume and distance
    float pan = 0.0f;                 // -1 left .. 1 right, 0 for 2-D sounds
    bool loop = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `seconds`: real time since the previous submit.
    virtual void Submit(const std::vector<AudioVoice>& voices, double seconds) = 0;
};

}  // namespace engine
