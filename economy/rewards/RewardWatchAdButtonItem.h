#pragma once
// The daily bonus's owner-routed video button: like RewardWatchAdButton with texts and an image
// as its looks (the image always at its sprite's size), hooks taking this button, and the no-ad
// tip depending on showNoVailableAdDialog alone.
#include <functional>
#include <memory>

#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class RewardWatchAdButtonItem : public SDKComponent {
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;

    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    std::shared_ptr<engine::Sprite> availableSprite;
    std::shared_ptr<engine::Sprite> noAvailableSprite;

    std::function<void()> availableAction;
    std::function<void()> noAvailableAction;
    std::function<void()> finishWatchAdAction;
    std::function<void(RewardWatchAdButtonItem*)> availableActionButton;
    std::function<void(RewardWatchAdButtonItem*)> noAvailableActionButton;
    std::function<void(RewardWatchAdButtonItem*)> finishWatchAdActionButton;

    bool showNoVailableAdDialog = true;

    void Awake() override;
    void Update() override;

    void OnClickWatchVideo();
    void SetAdState();
    void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

    static void Describe(engine::TypeBuilder<RewardWatchAdButtonItem>& t);

private:
    RewardShowGuard show_;
};
