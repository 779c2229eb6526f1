#pragma once
// A rewarded-video button that starts no video itself: it shows whether a video is ready, a tap
// runs the hooks its owner installed (the owner then asks for the video with this button as its
// target), and the reward is handed back to the owner through the finish hooks, once per show.
#include <functional>
#include <memory>

#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class RewardWatchAdButton : public SDKComponent {
public:
    bool adStateFlag = false;    // the readiness polled this frame
    bool preAdStateFalg = true;  // the readiness the looks show

    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::GameObject> adStateAvailableObj;
    engine::Ref<engine::GameObject> adStateNoAvailableObj;
    engine::Ref<engine::Image> adStateImage;
    std::shared_ptr<engine::Sprite> availableSprite;
    std::shared_ptr<engine::Sprite> noAvailableSprite;
    bool isSetNativeSize = true;

    std::function<void()> availableAction;
    std::function<void()> noAvailableAction;
    std::function<void()> finishWatchAdAction;
    std::function<void(RewardWatchAdButton*)> availableActionButton;
    std::function<void(RewardWatchAdButton*)> noAvailableActionButton;
    std::function<void(RewardWatchAdButton*)> finishWatchAdActionButton;

    bool showNoVailableAdDialog = true;
    bool isShowNoAD = true;

    void Awake() override;
    void Update() override;

    void OnClickWatchVideo();
    void SetAdState();
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

    static void Describe(engine::TypeBuilder<RewardWatchAdButton>& t);

private:
    RewardShowGuard show_;
};
