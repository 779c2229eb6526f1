#pragma once
// Plays a local video file into a texture, on real time (it keeps playing while the game is
// frozen), looping unless told otherwise; its sound goes through the audio sources set per
// track. A file that can't be played stops the player and is reported through errorReceived.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/resources/Texture2D.h"

namespace engine {
class AudioSource;
}

namespace kits {

class VideoDecoder;

class VideoPlayer : public engine::Script {
public:
    enum class AudioOutputMode { None, AudioSource, Direct, APIOnly };
    static constexpr int kMaxFramesPerUpdate = 240;
    // How long the last picture stays when the file gives no other interval.
    static constexpr double kDefaultFrameInterval = 0.04;

    // "file://" followed by a path, or a plain path.
    std::string url;
    bool playOnAwake = true;
    bool isLooping = true;
    AudioOutputMode audioOutputMode = AudioOutputMode::AudioSource;
    int controlledAudioTrackCount = 1;
    std::vector<engine::Ref<engine::AudioSource>> targetAudioSources;
    // How fast the clip runs against real time (1 = as recorded).
    float playbackSpeed = 1.0f;
    // The message of a file that could not be played.
    engine::EventOf<std::string> errorReceived;
    // The clip reached its end: it starts over next when looping, else it has stopped.
    engine::EventOf<VideoPlayer*> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    // Starts the url, or goes on where Pause left it.
    void Play();
    // Holds the clip at its current picture; Play resumes.
    void Pause();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // A file is open (playing or paused).
    bool isPrepared() const { return decoder_ != nullptr; }
    // The open file's picture size; 0 without one.
    int width() const;
    int height() const;
    // The index of the picture on show; -1 before the first.
    long frame() const { return framesShown_ - 1L; }
    // Pictures in the open file; 0 without one or when it does not say.
    long totalFrameCount() const;
    // The current picture; null until the first one is decoded.
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
    // Seconds into the clip.
    double time() const { return time_; }
    int frameCount() const { return framesShown_; }

    engine::AudioSource* GetTargetAudioSource(int track) const;
    void SetTargetAudioSource(int track, engine::AudioSource* source);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The path of a url: "file://" and "file:///" forms become the local path.
    static std::string PathOfUrl(const std::string& url);

    static void Describe(engine::TypeBuilder<VideoPlayer>& t);

private:
    void Fail(const std::string& reason);
    bool ShowNextFrame();
    void StartSound();
    void RestartSound();

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::vector<engine::Color32> pending_;
    double pendingTime_ = 0.0;
    bool hasPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int framesShown_ = 0;
    bool atEnd_ = false;
    double endTime_ = 0.0;
    double lastTime_ = 0.0;
    double frameInterval_ = kDefaultFrameInterval;
    bool soundPending_ = false;
    std::string playingUrl_;
};

}  // namespace kits
