#pragma once
// A skip-level button that starts its own rewarded video: visible only while a video is ready;
// after a completed view the level that was being played when it was tapped is skipped.
#include "economy/rewards/RewardShowGuard.h"
#include "services/SDKComponent.h"

class SkipLevelButton : public SDKComponent {
public:
    void Update() override;
    void OnClick();
    void OnRewardAdCompleted() override;

    static void Describe(engine::TypeBuilder<SkipLevelButton>& t);

private:
    RewardShowGuard show_;
    int playedLevel_ = 0;
};
