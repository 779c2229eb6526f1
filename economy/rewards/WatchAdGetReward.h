#pragma once
// A self-contained rewarded-video button with a cooldown: three looks (a video ready, waiting for
// the cooldown with its countdown, no video), a cycle of watchTimes videos, then a wait of
// waitTime seconds on the wall clock, also across restarts. A completed video raises OnReward,
// bound in the scene to what it pays.
#include <string>

#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class WatchAdGetReward : public SDKComponent {
public:
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Text> text;
    int watchTimes = 3;
    float waitTime = 600.0f;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0.0;
    float keepTime = 0.0f;  // real seconds in which a second reward report is ignored
    engine::Event OnReward;
    bool autoAddWatchAdButtonEffect = true;

    void Start() override;
    void Update() override;

    void OnWatchVideo();
    void FreshButtonState();
    void OnRewardAdCompleted() override;

    static void ToggleButton(engine::Button* button, bool flag);

    static void Describe(engine::TypeBuilder<WatchAdGetReward>& t);

protected:
    virtual bool AddsButtonEffects() const { return autoAddWatchAdButtonEffect; }
    virtual std::string Countdown(double seconds) const;

private:
    RewardShowGuard show_;
};
