#pragma once
// Plays a promoted game's cached short video into a raw image: an empty texture and the loading
// look until pictures come, the available or unavailable look of the slot, and mute through the
// video's audio tracks. A cached file that will not play is logged, removed from the cache and
// not tried again.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/resources/Texture2D.h"

namespace engine {
class RawImage;
}
namespace kits {
class VideoPlayer;
}

namespace PromotSystem {

class ColorAniamtion;
class PromotVideoPlayerStates;

class PromotVideoPlayer : public engine::Script {
public:
    std::string videoFilePath;
    std::string preVideoFilePath;
    engine::Ref<ColorAniamtion> loadFaceAnimation;
    engine::Ref<engine::RawImage> videoRawImage;
    engine::Ref<kits::VideoPlayer> videoCtrl;
    std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;
    std::shared_ptr<engine::Texture2D> empty_VideoTexture;
    std::shared_ptr<engine::Texture2D> pre_VideoTexture;

    bool mute() const { return _mute; }
    // Stores a changed value, then applies the stored one to the audio tracks either way.
    void SetMuteValue(bool value);
    void FreshMuteState() { SetMute(videoCtrl.get(), _mute); }
    bool isPlaying() const;

    void SetVideoFilePath(std::string path);
    void PlayVideo();
    void FreshState();
    void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);
    void SetTargetState(bool availableState);

    static void SetMute(kits::VideoPlayer* videoCtrl, bool flag);
    static bool GetMute(kits::VideoPlayer* videoCtrl);
    // A plain black texture shared by every player without an empty texture of its own.
    static const std::shared_ptr<engine::Texture2D>& BlackTexture();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PromotVideoPlayer>& t);

private:
    void OnVideoError(const std::string& message);
    bool _mute = false;
    int errorListener_ = 0;
    engine::Ref<kits::VideoPlayer> listened_;
    // Files that failed here: never started again by this player.
    std::set<std::string> failedPaths_;
};

}  // namespace PromotSystem
