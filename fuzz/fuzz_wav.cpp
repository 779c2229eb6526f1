// WAV files as the audio clip loader decodes them: anything must decode to samples in -1..1 or be
// refused.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/resources/AudioClip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    engine::AudioClip clip;
    if (!clip.LoadWav(fuzz::Bytes(data, size))) return 0;
    if (clip.data.size() != static_cast<size_t>(clip.samples) * clip.channels) std::abort();
    for (float sample : clip.data) {
        if (!(std::fabs(sample) <= 1.0f)) std::abort();  // out of range or NaN
    }
    return 0;
}
