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
    // The message of a file that could not be played.
    engine::EventOf<std::string> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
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
