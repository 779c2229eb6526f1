#pragma once
// Plays a clip on its object. The play position moves with real time times pitch (sounds go on
// while the game is frozen); a non-looping clip stops at its end, a looping one wraps. One-shots
// play beside the main clip and stop with it. Disabling the source stops it.
#include <memory>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;       // read clamped to 0..1
    float pitch = 1.0f;        // read clamped to 0..3
    bool loop = false;
    bool mute = false;         // silent, but the position still moves
    bool playOnAwake = true;   // plays whenever the source becomes enabled with a clip
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;  // 0: 2-D, 1: fully 3-D
    float minDistance = 1.0f;   // full volume up to here
    float maxDistance = 500.0f; // no further attenuation past here

    // Playing the main clip, a delayed start included; false while paused.
    bool isPlaying() const { return state_ != State::Stopped && !paused_; }
    bool isPaused() const { return paused_; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Position in the playing clip (or, when stopped, where the next Play starts).
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Starts the clip; a playing or paused source starts over from the beginning.
    void Play();
    // Starts after `delay` seconds of real time; counts as playing meanwhile.
    void PlayDelayed(float delay);
    // Plays another clip once on top, at volume times volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot and rewinds.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Resumes a paused source; a stopped one stays stopped.
    void UnPause();

    // What would be heard: volume after mute, the listener volume and distance to the listener.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    friend class AudioSystem;
    enum class State { Stopped, Delayed, Playing };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
    };

    // Moves everything on by `seconds` of real time (called by the system once a frame).
    void Advance(double seconds);
    bool CanPlay() const;
    void Begin(State state, double delay);
    void Record(AudioEventKind kind, const AudioClip* which) const;
    float SafePitch();
    const AudioClip* PositionClip() const;
    const AudioClip* ActiveClip() const;
    void SetPosition(double frames);

    State state_ = State::Stopped;
    bool paused_ = false;
    double position_ = 0.0;  // sample frames
    double delay_ = 0.0;     // seconds left before a delayed start
    std::shared_ptr<AudioClip> playing_;
    std::vector<OneShot> oneShots_;
    bool warnedPitch_ = false;
    AudioSystem* system_ = nullptr;  // while enabled: the system advancing this source
};

}  // namespace engine
