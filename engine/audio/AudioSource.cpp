/*
 * Holds the play state of one sound source: a main clip that is stopped, delayed or playing, plus
 * a list of one-shots with their own positions. The public calls change that state at once, while
 * Advance, driven by AudioSystem, moves positions by real time and finds the ends. A pause flag
 * lies over the state, so pausing keeps the position and any remaining delay. Events go to the
 * system's log through Record, which needs the system pointer held between OnEnable and OnDisable.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/AudioClip.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3.0f;
constexpr float kMinRolloffDistance = 0.01f;

// NaN and both infinities become 0, so a bad volume gives silence instead of spreading through the
// gain.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

bool Playable(const AudioClip* c) { return c && c->samples > 0 && c->frequency > 0; }

// Inverse-distance rolloff: full volume inside minDistance, none lost past maxDistance.
float Rolloff(float distance, float minDistance, float maxDistance) {
    // The floor of 0.01 keeps the division below away from zero. A far edge smaller than the near
    // one is raised to it, which turns attenuation off. With edges 1 and 50, distance 10 gives 0.1
    // and distance 1000 is cut to 50, giving 0.02.
    const float nearEdge = std::max(kMinRolloffDistance, std::isfinite(minDistance) ? minDistance : 1.0f);
    const float farEdge = std::isfinite(maxDistance) ? std::max(nearEdge, maxDistance) : nearEdge;
    const float d = std::min(distance, farEdge);
    return d <= nearEdge ? 1.0f : nearEdge / d;
}

}  // namespace

float AudioSource::time() const {
    const AudioClip* c = PositionClip();
    return Playable(c) ? static_cast<float>(position_ / c->frequency) : 0.0f;
}

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = PositionClip();
    if (!Playable(c) || !std::isfinite(seconds)) {
        LogWarning("AudioSource: cannot seek to " + std::to_string(seconds) + " s without a clip", this);
        return;
    }
    SetPosition(static_cast<double>(seconds) * c->frequency);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!Playable(PositionClip())) {
        LogWarning("AudioSource: cannot seek to sample " + std::to_string(samples) + " without a clip", this);
        return;
    }
    SetPosition(samples);
}

// Callers must have checked that PositionClip is playable, since it is dereferenced here. The last
// valid frame is samples - 1: in a clip of 1000 frames, 5000 becomes 999.
void AudioSource::SetPosition(double frames) {
    const AudioClip* c = PositionClip();
    if (frames < 0 || frames >= c->samples) {
        LogWarning("AudioSource: position " + std::to_string(frames) + " is outside the clip '" + c->name + "'", this);
        frames = std::clamp(frames, 0.0, static_cast<double>(c->samples - 1));
    }
    position_ = frames;
}

// The clip a stop or pause is about: the main one, else the oldest one-shot.
const AudioClip* AudioSource::ActiveClip() const {
    if (state_ != State::Stopped) return playing_.get();
    return oneShots_.empty() ? nullptr : oneShots_.front().clip.get();
}

// Assigning a new clip during playback changes nothing until the next start, because times and
// seeks refer to playing_ until the source is stopped.
const AudioClip* AudioSource::PositionClip() const { return state_ != State::Stopped ? playing_.get() : clip.get(); }

bool AudioSource::CanPlay() const {
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource: cannot play a disabled audio source", this);
        return false;
    }
    if (!Playable(clip.get())) {
        LogWarning("AudioSource: no clip to play", this);
        return false;
    }
    return true;
}

// Needs a clip that passed CanPlay. A position kept from a longer clip falls back to 0: frame 800
// is no start for a clip of 500. A delayed start is logged by Advance when the wait ends, not
// here.
void AudioSource::Begin(State state, double delay) {
    // A fresh start keeps a position set while stopped; anything already going starts over.
    if (state_ != State::Stopped || paused_ || position_ >= clip->samples) position_ = 0.0;
    playing_ = clip;
    state_ = state;
    paused_ = false;
    delay_ = delay;
    if (state == State::Playing) Record(AudioEventKind::Play, playing_.get());
}

void AudioSource::Play() {
    if (CanPlay()) Begin(State::Playing, 0.0);
}

void AudioSource::PlayDelayed(float delay) {
    if (!std::isfinite(delay)) {
        LogWarning("AudioSource: PlayDelayed with a delay of " + std::to_string(delay) + ", playing now", this);
        delay = 0.0f;
    }
    if (!CanPlay()) return;
    // Zero and negative delays start at once.
    if (delay > 0.0f)
        Begin(State::Delayed, delay);
    else
        Begin(State::Playing, 0.0);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        LogWarning("AudioSource: cannot play a one-shot on a disabled audio source", this);
        return;
    }
    if (!Playable(oneShot.get())) {
        LogWarning("AudioSource: PlayOneShot without a clip", this);
        return;
    }
    // Recorded before the push, because the move leaves oneShot empty.
    Record(AudioEventKind::PlayOneShot, oneShot.get());
    oneShots_.push_back({std::move(oneShot), 0.0, std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f});
}

void AudioSource::Stop() {
    // With nothing going, position_ is left alone, so a start point set by seeking survives a
    // redundant Stop.
    if (state_ == State::Stopped && oneShots_.empty()) {
        paused_ = false;
        return;
    }
    // ActiveClip reads the state and the one-shot list, so the event must be recorded before both
    // are reset.
    Record(AudioEventKind::Stop, ActiveClip());
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_ || (state_ == State::Stopped && oneShots_.empty())) return;
    paused_ = true;
    Record(AudioEventKind::Pause, ActiveClip());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioEventKind::UnPause, ActiveClip());
}

// Negative pitch is clamped to 0, which holds the position still rather than playing backwards.
// The warning comes once per source, as this runs every frame.
float AudioSource::SafePitch() {
    if (!std::isfinite(pitch)) {
        if (!warnedPitch_) LogWarning("AudioSource: pitch is not a number, playing at 1", this);
        warnedPitch_ = true;
        return 1.0f;
    }
    return std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::Advance(double seconds) {
    if (paused_ || (AudioListener::pause && !ignoreListenerPause) || seconds <= 0.0) return;
    const double rate = SafePitch();

    double mainSeconds = seconds;
    if (state_ == State::Delayed) {
        // The wait counts real seconds, untouched by pitch. When it ends within a step, the rest
        // of the step is played: 0.04 s left in a 0.1 s step starts the clip 0.06 s in at pitch 1.
        if (delay_ > seconds) {
            delay_ -= seconds;
            mainSeconds = 0.0;
        } else {
            mainSeconds = seconds - delay_;
            delay_ = 0.0;
            state_ = State::Playing;
            Record(AudioEventKind::Play, playing_.get());
        }
    }
    if (state_ == State::Playing) {
        const AudioClip& c = *playing_;
        position_ += mainSeconds * rate * c.frequency;
        if (position_ >= c.samples) {
            if (loop) {
                // fmod copes with a step that passes the end more than once: frame 2500 of a
                // 1000-frame clip becomes 500.
                position_ = std::fmod(position_, static_cast<double>(c.samples));
            } else {
                state_ = State::Stopped;
                position_ = 0.0;
                // The clip is passed directly because ActiveClip no longer returns it once the
                // state is Stopped; playing_ still keeps it alive.
                Record(AudioEventKind::End, &c);
            }
        }
    }
    // One-shots take the whole step, since the delay belongs to the main clip. They are dropped at
    // their end without an End event.
    for (OneShot& shot : oneShots_) shot.position += seconds * rate * shot.clip->frequency;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.position >= shot.clip->samples; });
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    float gain = Clamp01(volume) * Clamp01(AudioListener::volume);
    const float blend = Clamp01(spatialBlend);
    if (blend > 0.0f) {
        // A disabled source has no system_, so the lookup lets its volume still be asked for.
        // Without a listener, distance is ignored.
        const AudioSystem* system = system_ ? system_ : AudioSystem::Find();
        if (const AudioListener* listener = system ? system->listener() : nullptr) {
            const float distance = Vector3::Distance(transform()->position(), listener->transform()->position());
            // Blends between no attenuation and the full rolloff: a rolloff of 0.1 at blend 0.5
            // gives 1 - 0.9 * 0.5 = 0.55.
            gain *= 1.0f + (Rolloff(distance, minDistance, maxDistance) - 1.0f) * blend;
        }
    }
    return gain;
}

void AudioSource::Record(AudioEventKind kind, const AudioClip* which) const {
    if (system_) system_->Record(kind, which ? which->name : std::string(), gameObject()->name);
}

void AudioSource::OnEnable() {
    system_ = &World::Current().GetSystem<AudioSystem>();
    system_->AddSource(this);
    // Comes after system_ is set, or the Play event would not reach the log.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stop has to run while system_ is still set, so that its event is logged.
    Stop();
    if (system_) system_->RemoveSource(this);
    system_ = nullptr;
}

// These names are the keys used in template data, such as "clip" and "playOnAwake", so renaming
// one breaks data that uses it.
void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Base<Behaviour>();
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Method("Play", &AudioSource::Play);
    t.Method("PlayDelayed", &AudioSource::PlayDelayed);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
