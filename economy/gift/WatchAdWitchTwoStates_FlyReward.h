#pragma once
// The gift dialog's watch-video button: its look follows whether a video is ready; a tap with
// one ready asks for it, without one it runs `onNoAvailable`. A finished video runs `OnReward`
// once, and only for a video this button asked for.
#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

class WatchAdWitchTwoStates_FlyReward : public SDKComponent {
public:
    using WatchAdButton = engine::Event;

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::GameObject> availableObject, noAvailableObject;
    WatchAdButton onNoAvailable;
    WatchAdButton OnReward;

    void Awake() override;
    void Update() override;
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;
    void CheckVidwoAdPreloadState();
    void SetAdState();

    static void Describe(engine::TypeBuilder<WatchAdWitchTwoStates_FlyReward>& t);

private:
    RewardShowGuard show_;
};
