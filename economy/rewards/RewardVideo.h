#pragma once
// The rewarded-video questions the economy's buttons and dialogs ask of the services façade, in
// one place: whether a video is ready, and showing one whose reward comes back to a target.
// Tests and tools can answer the readiness question in place of the ad network.
#include <functional>

class SDKComponent;

class RewardVideo {
public:
    static bool IsReady();
    static void Watch(SDKComponent* target);

    // Null gives the question back to the services façade.
    static void UseReadiness(std::function<bool()> ready);

private:
    static inline std::function<bool()> readiness_;
};
