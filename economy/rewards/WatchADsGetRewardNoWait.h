#pragma once
// A self-contained rewarded-video button without a cooldown: the watch look while a video is
// ready, the no-ad look otherwise; a completed video raises OnReward.
#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Button;
}

class WatchADsGetRewardNoWait : public SDKComponent {
public:
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> noAdButton;
    bool nowAdState = false;
    float keepTime = 0.0f;
    engine::Event OnReward;

    void Start() override;
    void Update() override;

    void OnWatchVideo();
    void FreshButtonState();
    void OnRewardAdCompleted() override;

    static void Describe(engine::TypeBuilder<WatchADsGetRewardNoWait>& t);

private:
    RewardShowGuard show_;
};
