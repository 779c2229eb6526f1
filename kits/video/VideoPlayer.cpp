/*
 * Runs a clip on its own clock: Update adds real time to time_, keeps one decoded picture ahead
 * through ShowNextFrame and puts it into the texture once its time has come. Play opens the file
 * and shows the first picture itself, then leaves the sound to the first Update through
 * soundPending_. Stop drops the decoder, and Fail goes through Stop before it tells listeners, so
 * a cleared playing_ is how Play and Update learn that ShowNextFrame has failed. At the end of the
 * file Update either stops or rewinds the same decoder.
 */
#include "kits/video/VideoPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/AudioClip.h"
#include "kits/video/VideoDecoder.h"

namespace kits {

// Defined here because the header only forward-declares VideoDecoder, and the unique_ptr needs the
// whole type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::PathOfUrl(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    if (url.rfind(scheme, 0) != 0) return url;
    return url.substr(scheme.size());  // "file:///a/b" leaves "/a/b"
}

engine::AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || track >= static_cast<int>(targetAudioSources.size())) return nullptr;
    return targetAudioSources[track].get();
}

void VideoPlayer::SetTargetAudioSource(int track, engine::AudioSource* source) {
    if (track < 0) return;
    // Setting track 2 on an empty list makes three entries, the first two empty, so loops over the
    // sources check each for null.
    if (track >= static_cast<int>(targetAudioSources.size())) targetAudioSources.resize(track + 1);
    targetAudioSources[track] = source;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url.empty()) Play();
}

// Stop, not Pause: an object that is enabled again starts its clip from the first picture.
void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Fail(const std::string& reason) {
    const std::string message = "VideoPlayer: cannot play " + PathOfUrl(url) + ": " + reason;
    // Stops before the listeners run, so they find the player already closed and may set another
    // url and call Play.
    Stop();
    engine::LogError(message, this);
    errorReceived.Invoke(message);
}

int VideoPlayer::width() const { return decoder_ ? decoder_->width() : 0; }
int VideoPlayer::height() const { return decoder_ ? decoder_->height() : 0; }
long VideoPlayer::totalFrameCount() const { return decoder_ ? decoder_->totalFrames() : 0; }

void VideoPlayer::Pause() {
    // soundPending_ is left as it is, so a clip paused before its first Update still gets its
    // sound after resuming.
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    for (const auto& source : targetAudioSources)
        if (source && source->isPlaying()) source->Pause();
}

void VideoPlayer::Play() {
    // Compares with the url that was opened, so changing `url` during playback and calling Play
    // switches files.
    if (playing_ && playingUrl_ == url) return;
    if (paused_ && decoder_ && playingUrl_ == url) {
        paused_ = false;
        playing_ = true;
        for (const auto& source : targetAudioSources)
            if (source) source->UnPause();
        return;
    }
    // Comes before the empty check, so Play with a cleared url still ends the old clip.
    Stop();
    if (url.empty()) return;
    decoder_ = std::make_unique<VideoDecoder>();
    std::string error;
    if (!decoder_->Open(PathOfUrl(url), error)) {
        Fail(error);
        return;
    }
    // A new texture for each opening, as the size may differ; code that kept the old pointer goes
    // on seeing the old picture.
    texture_ = std::make_shared<engine::Texture2D>(decoder_->width(), decoder_->height());
    playing_ = true;
    playingUrl_ = url;
    time_ = 0.0;
    framesShown_ = 0;
    hasPending_ = false;
    atEnd_ = false;
    lastTime_ = 0.0;
    frameInterval_ = kDefaultFrameInterval;
    if (!ShowNextFrame()) {
        // A decoding error has already gone through Fail and cleared playing_; only a file that
        // ends without any picture is still unreported here.
        if (playing_) Fail("no picture in the file");
        return;
    }
    // Started with the first frame after this, once the sources on the object are awake too.
    soundPending_ = true;
}

// A looping clip's sound starts over with its pictures.
void VideoPlayer::RestartSound() {
    engine::AudioSource* source = GetTargetAudioSource(0);
    if (source && source->clip && audioOutputMode == AudioOutputMode::AudioSource && decoder_->hasAudio())
        source->Play();
}

// Leaves texture_ and framesShown_ alone, so the last picture stays available after the end.
void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    soundPending_ = false;
    playingUrl_.clear();
    decoder_.reset();
    hasPending_ = false;
    time_ = 0.0;
    for (const auto& source : targetAudioSources)
        if (source && source->isPlaying()) source->Stop();
}

void VideoPlayer::StartSound() {
    if (audioOutputMode != AudioOutputMode::AudioSource || !decoder_->hasAudio()) return;
    engine::AudioSource* source = GetTargetAudioSource(0);
    if (!source) return;
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;
    std::string error;
    if (!decoder_->DecodeAudio(samples, channels, frequency, error)) {
        // The pictures still play; a clip whose sound is damaged just stays silent.
        engine::LogWarning("VideoPlayer: no sound for " + PathOfUrl(url) + (error.empty() ? "" : ": " + error), this);
        return;
    }
    // The clip's length counts samples per channel: 8000 interleaved floats in 2 channels make
    // 4000.
    auto clip = engine::AudioClip::Create(PathOfUrl(url), static_cast<int>(samples.size()) / channels, channels,
                                          frequency);
    if (!clip || !clip->SetData(samples, 0)) return;
    source->clip = clip;
    source->loop = false;  // the pictures lead: the sound starts over with them
    source->Play();
}

// Decodes the next picture into `pending_`; at the end of the file it starts over when looping.
bool VideoPlayer::ShowNextFrame() {
    // False means the end of the file while playing_ is still set, or a failure already reported
    // once it is cleared. Starting over is left to Update.
    std::string error;
    double at = 0.0;
    if (decoder_->NextFrame(pending_, at, error)) {
        pendingTime_ = at;
        hasPending_ = true;
        // Play resets framesShown_ but a rewind doesn't, so after a start-over the first picture
        // waits for Update's clock like the others.
        if (framesShown_ == 0) {
            // The first picture shows at once.
            texture_->SetPixels32(pending_);
            texture_->Apply();
            framesShown_ = 1;
            hasPending_ = false;
        }
        return true;
    }
    if (!error.empty()) {
        Fail(error);
        return false;
    }
    return false;
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_) return;
    if (soundPending_) {
        soundPending_ = false;
        StartSound();
    }
    // A negative speed counts as 0 and holds the picture, since the decoder only reads forward.
    time_ += engine::Time::unscaledDeltaTime * std::max(0.0f, playbackSpeed);
    bool changed = false;
    bool rewound = false;
    // Bounded, so a file whose pictures all claim one time can't hold the frame forever.
    for (int guard = 0; playing_ && guard < kMaxFramesPerUpdate; ++guard) {
        if (!hasPending_) {
            if (!atEnd_) {
                if (!ShowNextFrame()) {
                    if (!playing_) return;  // failed
                    atEnd_ = true;
                    // Pictures at 0, 0.1, 0.2 and 0.3 s end the clip at 0.3 + 0.1 = 0.4 s; a
                    // single picture at 0 stays for the default 0.04 s.
                    endTime_ = lastTime_ + frameInterval_;
                }
                continue;
            }
            // The last picture stays for its own interval before the clip ends or starts over.
            if (time_ < endTime_) break;
            if (!isLooping) {
                // Stops first, so a listener that calls Play on this player isn't undone
                // afterwards.
                Stop();
                loopPointReached.Invoke(this);
                return;
            }
            loopPointReached.Invoke(this);
            if (!playing_ || !decoder_) return;  // a listener stopped or paused it
            if (rewound) break;  // one start-over per frame
            rewound = true;
            std::string error;
            if (!decoder_->Rewind(error)) {
                Fail(error.empty() ? "cannot start over" : error);
                return;
            }
            // Carries the overshoot into the next round: 0.21 s on a clip ending at 0.2 s goes on
            // at 0.01 s, so loops don't drift.
            time_ = std::max(0.0, time_ - endTime_);
            atEnd_ = false;
            lastTime_ = 0.0;
            RestartSound();
            continue;
        }
        if (pendingTime_ > time_) break;
        texture_->SetPixels32(pending_);
        hasPending_ = false;
        // Pictures with equal times leave the last real interval in place, so the end time never
        // gets a zero interval from them.
        if (pendingTime_ > lastTime_) frameInterval_ = pendingTime_ - lastTime_;
        lastTime_ = pendingTime_;
        ++framesShown_;
        changed = true;
    }
    // Several pictures may have come due in one slow frame; one Apply covers them, and a frame
    // with none leaves the texture's revision unchanged.
    if (changed) texture_->Apply();
}

void VideoPlayer::Describe(engine::TypeBuilder<VideoPlayer>& t) {
    t.Base<engine::Script>();
    t.Field("url", &VideoPlayer::url);
    t.Field("playOnAwake", &VideoPlayer::playOnAwake);
    t.Field("isLooping", &VideoPlayer::isLooping);
    t.Field("audioOutputMode", &VideoPlayer::audioOutputMode);
    t.Field("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount);
    t.Field("targetAudioSources", &VideoPlayer::targetAudioSources);
    t.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
    t.Field("errorReceived", &VideoPlayer::errorReceived);
    t.Field("loopPointReached", &VideoPlayer::loopPointReached);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Pause", &VideoPlayer::Pause);
    t.Method("Stop", &VideoPlayer::Stop);
}

}  // namespace kits
