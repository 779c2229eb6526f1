/*
 * Plays the engine's voices by splitting the work between two threads. Submit, on the caller's
 * side, matches the submitted list to the mixer's own voices; Mix, called from SDL's callback,
 * moves each voice through its samples and adds it to the output. They meet only in voices_, which
 * both touch under mutex_. Sample data is copied out of the clips, so the audio thread does not
 * read an AudioClip.
 */
#include "engine/platform/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

// Drift beyond this between the mixer and the engine means the engine moved the voice.
constexpr double kResyncSeconds = 0.15;

void Callback(void* user, Uint8* stream, int bytes) {
    static_cast<SdlAudioOutput*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // The callback gets this object's raw address as userdata, so the object is on the heap before
    // the device opens and stays put when the pointer is returned.
    auto output = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = output.get();
    // With no changes allowed (the last 0), SDL converts for the hardware itself, so Mix can count
    // on stereo floats at kRate.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (output->device_ == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Without a device there is nothing to undo: MixerOnly never started the subsystem, and a
    // failed Open has already quit it.
    if (!device_) return;
    // Closing first ends the callbacks, which use the members about to be destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SdlAudioOutput::Samples> SdlAudioOutput::SamplesOf(const AudioClip& clip) {
    // Keyed by the sample buffer too, so a clip freed and another made at its address is copied anew.
    std::shared_ptr<const Samples>& cached = clips_[&clip];
    if (cached && cached->frames == clip.samples && cached->channels == clip.channels &&
        cached->frequency == clip.frequency && cached->data.size() == clip.data.size())
        return cached;
    auto copy = std::make_shared<Samples>();
    copy->data = clip.data;
    copy->channels = std::max(clip.channels, 1);
    copy->frequency = clip.frequency > 0 ? clip.frequency : kRate;
    // Whole frames only: 5 floats in 2 channels make 2 frames, and the odd float is never played.
    copy->frames = static_cast<int>(copy->data.size() / static_cast<size_t>(copy->channels));
    cached = copy;
    return cached;
}

void SdlAudioOutput::Submit(const std::vector<AudioVoice>& voices, double) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [key, voice] : voices_) voice.seen = false;
    std::map<std::tuple<int, const void*, bool>, int> alike;
    for (const AudioVoice& v : voices) {
        if (!v.clip || v.clip->data.empty()) continue;
        // Numbers identical entries within one list, so two equal one-shots get 0 and 1 and play
        // as separate voices.
        const int nth = alike[{v.sourceId, v.clip, v.oneShot}]++;
        Voice& voice = voices_[{v.sourceId, v.clip, v.oneShot, nth}];
        if (!voice.samples) {
            voice.samples = SamplesOf(*v.clip);
            voice.position = v.position;
        } else {
            const double drift = std::fabs(voice.position - v.position);
            const double length = voice.samples->frames;
            // On a loop the short way round counts: in 48000 frames, 47900 against 100 is a drift
            // of 200, not 47800.
            const double wrapped = v.loop && length > 0 ? std::min(drift, length - drift) : drift;
            // For a 48 kHz clip the limit is 7200 frames. Smaller differences leave the mixer's
            // position alone, so playback doesn't jump at each submit.
            if (wrapped > kResyncSeconds * voice.samples->frequency) voice.position = v.position;
        }
        voice.gain = v.gain;
        voice.pitch = v.pitch;
        voice.pan = v.pan;
        voice.loop = v.loop;
        voice.seen = true;
    }
    // Voices the engine no longer plays (stopped, paused, finished) fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) it = it->second.seen ? std::next(it) : voices_.erase(it);
}

void SdlAudioOutput::Mix(float* out, int frames) {
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [key, voice] : voices_) {
        const Samples& s = *voice.samples;
        if (s.frames == 0) continue;
        // Clip frames per output frame: a 24 kHz clip at pitch 4 moves 24000 / 48000 * 4 = 2.
        const double step = static_cast<double>(s.frequency) / kRate * voice.pitch;
        // Balance: the centre plays both sides at full gain, panning turns the far side down.
        const float pan = std::clamp(voice.pan, -1.0f, 1.0f);
        const float left = voice.gain * std::min(1.0f, 1.0f - pan), right = voice.gain * std::min(1.0f, 1.0f + pan);
        for (int i = 0; i < frames; ++i) {
            if (voice.position >= s.frames) {
                // The position stays past the end, so the voice is silent until Submit moves or
                // drops it.
                if (!voice.loop) break;
                voice.position = std::fmod(voice.position, static_cast<double>(s.frames));
            }
            if (voice.position < 0) voice.position = 0;
            const int a = static_cast<int>(voice.position);
            // The last frame blends into the first on a loop, and into itself otherwise, so the
            // read stays within the data.
            const int b = a + 1 < s.frames ? a + 1 : (voice.loop ? 0 : a);
            const float t = static_cast<float>(voice.position - a);
            float l, r;
            if (s.channels == 1) {
                l = r = s.data[a] + (s.data[b] - s.data[a]) * t;
            } else {
                const size_t ia = static_cast<size_t>(a) * s.channels, ib = static_cast<size_t>(b) * s.channels;
                l = s.data[ia] + (s.data[ib] - s.data[ia]) * t;
                r = s.data[ia + 1] + (s.data[ib + 1] - s.data[ia + 1]) * t;
            }
            out[2 * i] += l * left;
            out[2 * i + 1] += r * right;
            voice.position += step;
        }
    }
    // Clamped once after all voices are added, so loud voices can still cancel each other out
    // before the limit applies.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
