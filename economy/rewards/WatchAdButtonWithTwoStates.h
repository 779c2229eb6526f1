#pragma once
// A self-contained video button with two looks (a video ready, none ready) switched only when the
// readiness changes. A tap with a video ready starts it; without one it raises onNoAvailable.
#include "economy/rewards/RewardShowGuard.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class GameObject;
}

class WatchAdButtonWithTwoStates : public SDKComponent {
public:
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    engine::Event OnReward;
    engine::Event onNoAvailable;

    void Start() override;
    void Update() override;

    void OnClickWatchVideo();
    void CheckAdState(bool ignorePreState);
    void CheckVidwoAdPreloadState();
    void OnNoAD();
    void OnRewardAdCompleted() override;

    // Sets an object's active state when the object exists and the state differs.
    static void ToggleActive(engine::GameObject* object, bool flag);

    static void Describe(engine::TypeBuilder<WatchAdButtonWithTwoStates>& t);

private:
    bool shownReady_ = false;
    bool shownOnce_ = false;
    RewardShowGuard show_;
};
