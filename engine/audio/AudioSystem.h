#pragma once
// The world's audio: moves every enabled source on by the real frame time at the start of each
// frame, records what played, and hands the audible voices to an output device when one is set.
// Without an output this is the silent headless backend: all play state, no sound.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioPlayLog.h"

namespace engine {

class AudioListener;
class AudioSource;
class World;

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's system, or null when nothing has used audio yet.
    static AudioSystem* Find();

    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    void AddAudioListener(AudioListener* listener);
    void RemoveAudioListener(AudioListener* listener);
    // The first enabled listener, or null.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    const std::vector<AudioSource*>& sources() const { return sources_; }

    AudioPlayLog& log() { return log_; }
    void Record(AudioEventKind kind, std::string clip, std::string source);

    // A device to hear the world through; null goes back to silence.
    void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

private:
    void AdvanceSources();
    void SubmitVoices();

    World& world_;
    int advanceHook_ = 0;
    int submitHook_ = 0;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    AudioPlayLog log_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioVoice> voices_;
    double lastSubmit_ = 0.0;
};

}  // namespace engine
