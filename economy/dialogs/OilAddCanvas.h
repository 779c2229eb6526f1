#pragma once
// The fuel refill dialog (template "OilAddCanvas"): fuel for a rewarded video or for coins, the
// countdowns of the next unit and of a full tank, and in the driving scene a way to the garage.
// Each open is a new instance that destroys itself when it closes.
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class RewardWatchAdButton;

class OilAddCanvas : public SDKComponent {
public:
    static constexpr const char* kTemplatePath = "OilAddCanvas";
    static constexpr float kCashFuel = 60.0f;

    engine::Ref<RewardWatchAdButton> WatchReward;
    engine::Ref<engine::GameObject> watchADsMask;
    engine::Ref<engine::Text> remainTime_OneLife;
    engine::Ref<engine::Text> remainTime;
    float watchAdAwardPesent = 50.0f;
    engine::Ref<engine::Text> watchAdAwardPesentText;
    engine::Ref<engine::GameObject> garageButton;
    engine::Ref<engine::GameObject> notInGameObj;
    int cashPrice = 5000;
    engine::Ref<engine::Text> cashText;

    // A new dialog from the template; null (logged) when the template can't be made.
    static OilAddCanvas* Open();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckBuyState();
    void StartFreshData();
    void FreshTime();
    void SuccessWatchADs();
    void OnClickWatchVideo(RewardWatchAdButton* target);
    void OnCashBuy();
    void OnGarage();
    void OnClose();
    void GoShop() {}

    static void Describe(engine::TypeBuilder<OilAddCanvas>& t);
};
