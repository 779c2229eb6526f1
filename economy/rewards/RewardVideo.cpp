/*
 * Answers readiness from the installed function when there is one, otherwise from the services
 * façade, where a missing instance counts as not ready.
 */
#include "economy/rewards/RewardVideo.h"

#include "engine/log/Log.h"
#include "services/SDKManager.h"

bool RewardVideo::IsReady() {
    if (readiness_) return readiness_();
    SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->IsRewardAdReady();
}

// An installed readiness function has no say here; showing a video still goes to the façade.
void RewardVideo::Watch(SDKComponent* target) {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) {
        engine::LogWarning("RewardVideo: the services are gone; no video shown");
        return;
    }
    sdk->WatchRewardAd(target);
}

void RewardVideo::UseReadiness(std::function<bool()> ready) {
    readiness_ = std::move(ready);
}
