#pragma once
// The shop's coin video item: coinCount coins per completed video, three videos per cycle, then a
// 600 s wait on the wall clock, with its looks behind the tween names "WatchAd", "NoAdToWatch"
// and "Wait". It shares the bare cooldown keys with any cooldown button without a keyword.
#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Text;
}

class ShopWacthAd : public SDKComponent {
public:
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0.0;
    engine::Ref<engine::Text> text;
    int coinCount = 1000;

    void Start() override;
    void Update() override;

    void OnWatchVideo();
    void ChangeCoin(int count);
    void OnRewardAdCompleted() override;

    static void Describe(engine::TypeBuilder<ShopWacthAd>& t);

private:
    void ShowReadyLook();
    RewardShowGuard show_;
};
