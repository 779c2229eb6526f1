/*
 * Drives the audio of one world through two frame hooks. At frame start each registered source is
 * advanced by unscaled time; at render the state left by that advance and by later calls is turned
 * into a flat list of voices for the output. Sources and listeners register themselves through raw
 * pointers while enabled, so they must unregister before they go away. Events from the sources
 * pass through Record, which stamps them with the world's real time.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/resources/AudioClip.h"

namespace engine {
namespace {

// Runs before the scripts of the frame, so a sound started during a frame first moves on by the
// time that passes after it.
constexpr int kAdvanceOrder = -100;

// Keeps the order of the rest, which matters for listeners: when the front one leaves, the next
// oldest takes over. A missing item is ignored.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Both hooks capture this, so the destructor must remove them before the object is gone.
AudioSystem::AudioSystem(World& world) : world_(world) {
    advanceHook_ = world_.AddHook(FramePhase::FrameStart, [this] { AdvanceSources(); }, kAdvanceOrder);
    submitHook_ = world_.AddHook(FramePhase::Render, [this] { SubmitVoices(); });
}

AudioSystem::~AudioSystem() {
    world_.RemoveHook(advanceHook_);
    world_.RemoveHook(submitHook_);
}

AudioSystem* AudioSystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::AddSource(AudioSource* source) {
    // A source listed twice would advance twice per frame and be heard twice.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::RemoveSource(AudioSource* source) { EraseOne(sources_, source); }

void AudioSystem::AddAudioListener(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void AudioSystem::RemoveAudioListener(AudioListener* listener) { EraseOne(listeners_, listener); }

void AudioSystem::Record(AudioEventKind kind, std::string clip, std::string source) {
    log_.Add(kind, std::move(clip), std::move(source), world_.realtimeSinceStartup());
}

void AudioSystem::AdvanceSources() {
    const double seconds = Time::unscaledDeltaTime;
    // Indexing with a fresh size check stays valid if the list grows during the loop.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(seconds);
}

void AudioSystem::SubmitVoices() {
    if (!output_) return;
    const double now = world_.realtimeSinceStartup();
    const double seconds = std::max(0.0, now - lastSubmit_);
    lastSubmit_ = now;

    voices_.clear();
    const AudioListener* ear = listener();
    const bool listenerPaused = AudioListener::pause;
    for (AudioSource* source : sources_) {
        // A delayed source passes this test but adds no main voice until it is playing; its
        // one-shots are still sent.
        if (source->paused_ || (listenerPaused && !source->ignoreListenerPause)) continue;
        AudioVoice voice;
        voice.sourceId = source->GetInstanceID();
        voice.pitch = source->SafePitch();
        // Muted sources are still submitted, with gain 0.
        voice.gain = source->EffectiveVolume();
        if (ear && source->spatialBlend > 0.0f) {
            Vector3 toSource = source->transform()->position() - ear->transform()->position();
            // A source at the listener's own position has no direction, so pan stays 0. One
            // directly to the right at blend 0.5 gets pan 0.5.
            if (toSource.magnitude() > 1e-5f)
                voice.pan = Vector3::Dot(ear->transform()->right(), toSource.normalized()) *
                            Mathf::Clamp01(source->spatialBlend);
        }
        if (source->state_ == AudioSource::State::Playing) {
            AudioVoice main = voice;
            main.clip = source->playing_.get();
            main.position = source->position_;
            main.loop = source->loop;
            voices_.push_back(main);
        }
        for (const auto& shot : source->oneShots_) {
            AudioVoice extra = voice;
            extra.clip = shot.clip.get();
            extra.oneShot = true;
            extra.position = shot.position;
            // volumeScale has no upper limit, so a one-shot's gain can exceed 1.
            extra.gain *= shot.volumeScale;
            voices_.push_back(extra);
        }
    }
    output_->Submit(voices_, seconds);
}

}  // namespace engine
