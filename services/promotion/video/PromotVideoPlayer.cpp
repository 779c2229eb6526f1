/*
 * Turns a file path into playback. PlayVideo decides whether a start is due, while FreshState runs
 * on every update to choose between video frames and the empty texture and to set the look of the
 * slot. Playback errors come back through OnVideoError, which records the path so that PlayVideo
 * passes it over from then on. The mute flag is stored here and pushed to the audio sources of the
 * video player.
 */
#include "services/promotion/video/PromotVideoPlayer.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/RawImage.h"
#include "kits/video/VideoPlayer.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/video/ColorAniamtion.h"
#include "services/promotion/video/PromotVideoPlayerStates.h"

namespace PromotSystem {

using Mode = kits::VideoPlayer::AudioOutputMode;

namespace {

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::None:
            return "None";
        case Mode::AudioSource:
            return "AudioSource";
        case Mode::Direct:
            return "Direct";
        case Mode::APIOnly:
            return "APIOnly";
    }
    // Reached only by a value outside the four named modes.
    return "None";
}

// Whether the player's audio can be muted here; logs why not.
bool MuteReachable(kits::VideoPlayer* videoCtrl) {
    if (!videoCtrl) {
        PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return false;
    }
    // None passes this test, so a player without audio output logs no error; SetMute and GetMute
    // sort that mode out themselves.
    if (videoCtrl->audioOutputMode != Mode::None && videoCtrl->audioOutputMode != Mode::AudioSource) {
        PromotDebug::LogError(videoCtrl->gameObject()->name + " -> Error videoCtrl.audioOutputMode of " +
                                  ModeName(videoCtrl->audioOutputMode),
                              videoCtrl->gameObject());
        return false;
    }
    return true;
}

}  // namespace

const std::shared_ptr<engine::Texture2D>& PromotVideoPlayer::BlackTexture() {
    // Built on the first call and kept from then on. Callers get the same pointer each time, so
    // the comparison in SetTexture sees no change between updates.
    static const std::shared_ptr<engine::Texture2D> black = [] {
        auto t = std::make_shared<engine::Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) t->SetPixel(x, y, engine::Color::black());
        t->Apply();
        return t;
    }();
    return black;
}

void PromotVideoPlayer::SetMute(kits::VideoPlayer* videoCtrl, bool flag) {
    // With no audio output the tracks have nothing to mute.
    if (!MuteReachable(videoCtrl) || videoCtrl->audioOutputMode == Mode::None) return;
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount; ++track)
        if (engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track))
            if (source->mute != flag) source->mute = flag;
}

// Answers from the first track that has a source and does not compare the rest. False also stands
// for a null player, an unsupported output mode or no source at all, so it does not prove that
// sound can be heard.
bool PromotVideoPlayer::GetMute(kits::VideoPlayer* videoCtrl) {
    if (!MuteReachable(videoCtrl) || videoCtrl->audioOutputMode == Mode::None) return false;
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount; ++track)
        if (engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track)) return source->mute;
    return false;
}

void PromotVideoPlayer::SetMuteValue(bool value) {
    if (_mute != value) _mute = value;
    SetMute(videoCtrl.get(), _mute);
}

bool PromotVideoPlayer::isPlaying() const {
    return videoCtrl && videoCtrl->isPlaying();
}

void PromotVideoPlayer::Awake() {
    SetMute(videoCtrl.get(), _mute);
    if (videoCtrl) {
        // videoCtrl is a public field and can be replaced later, so the player that was subscribed
        // to is remembered; the listener id belongs to that one.
        listened_ = videoCtrl;
        errorListener_ = videoCtrl->errorReceived.AddListener([this](std::string message) { OnVideoError(message); });
    }
    if (enabled()) {
        if (videoCtrl && !videoCtrl->playOnAwake) videoCtrl->playOnAwake = true;
        FreshState();
    }
}

void PromotVideoPlayer::OnDestroy() {
    // The listener holds a bare pointer to this object, so it must be gone before the object is.
    if (listened_) listened_->errorReceived.RemoveListener(errorListener_);
}

void PromotVideoPlayer::Update() {
    FreshState();
}

void PromotVideoPlayer::SetVideoFilePath(std::string path) {
    videoFilePath = std::move(path);
    PlayVideo();
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) empty_VideoTexture = BlackTexture();
    // isPlaying() is false for a null videoCtrl, so the texture calls after it are reached only
    // with a player present.
    const bool showFrames = !videoFilePath.empty() && isPlaying() && videoCtrl->texture();
    SetTexture(showFrames ? videoCtrl->texture() : empty_VideoTexture);
    // The look depends on the path alone: a video that is still loading or has failed keeps the
    // available look while its path is set.
    SetTargetState(!videoFilePath.empty());
}

void PromotVideoPlayer::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (videoRawImage && videoRawImage->texture != texture) videoRawImage->texture = texture;
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (const auto& states : playerState)
        if (states) states->SetTargetState(availableState);
}

void PromotVideoPlayer::PlayVideo() {
    // Comes first because it also fills empty_VideoTexture, which the steps below hand to the
    // image.
    FreshState();
    if (videoFilePath.empty()) {
        // Forgetting the last path lets the same file start again after a stop. With the paths A,
        // empty, A, the third call would otherwise return early as a repeat.
        preVideoFilePath.clear();
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture);
        return;
    }
    // Setting the path that was started last is no restart; the running video goes on undisturbed.
    if (videoFilePath == preVideoFilePath) return;
    if (failedPaths_.count(videoFilePath)) return;  // skipped: it did not play before
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    // Takes the previous video's picture off the image before the new one is started.
    SetTexture(empty_VideoTexture);
    preVideoFilePath = videoFilePath;
    if (!videoCtrl) return;
    videoCtrl->url = "file://" + videoFilePath;
    videoCtrl->Play();
}

void PromotVideoPlayer::OnVideoError(const std::string& message) {
    // The failed path is read from the player's url rather than from videoFilePath, which can
    // already name another file.
    const std::string path = kits::VideoPlayer::PathOfUrl(videoCtrl ? videoCtrl->url : std::string());
    PromotDebug::LogError("Promot video skipped: " + message, this);
    // An error without a path is logged, but there is nothing to remember or remove.
    if (path.empty()) return;
    failedPaths_.insert(path);
    // Only a file of the promotion cache is removed; a damaged download is fetched anew later.
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    // Both tests are needed: the name must have the form of a cache file, and the path must be the
    // very one the cache gives for that name. A file with such a name in another folder is
    // therefore kept.
    if (PromotCache::IsCacheFileName(name) && PromotCache::GetCacheFullPath(name) == path)
        PromotCache::DeleteCachesDirFile(name);
}

void PromotVideoPlayer::Describe(engine::TypeBuilder<PromotVideoPlayer>& t) {
    t.Base<engine::Script>();
    t.Field("mute", &PromotVideoPlayer::_mute);
    t.Field("videoFilePath", &PromotVideoPlayer::videoFilePath);
    t.Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation);
    t.Field("videoRawImage", &PromotVideoPlayer::videoRawImage);
    t.Field("videoCtrl", &PromotVideoPlayer::videoCtrl);
    t.Field("playerState", &PromotVideoPlayer::playerState);
    t.Field("empty_VideoTexture", &PromotVideoPlayer::empty_VideoTexture);
    t.Field("pre_VideoTexture", &PromotVideoPlayer::pre_VideoTexture);
    t.Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath);
    t.Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
    t.Method("FreshMuteState", &PromotVideoPlayer::FreshMuteState);
}

}  // namespace PromotSystem
