#pragma once
// The stamina refill dialog (template "PPAddCanvas"): points for a rewarded video or for coins,
// and the countdown to a full stamina bar. Each open is a new instance that destroys itself when
// it closes; a refill by video raises OnAddSucceed so that a waiting retry or play runs.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class Text;
}
class RewardWatchAdButton;

class PPAdderCanvas : public SDKComponent {
public:
    static constexpr const char* kTemplatePath = "PPAddCanvas";
    static constexpr int kVideoPoints = 10;
    static constexpr int kCashPoints = 6;

    engine::Ref<RewardWatchAdButton> WatchReward;
    engine::Ref<engine::Text> remainTime;
    engine::Event OnAddSucceed;
    int cashPrice = 5000;
    engine::Ref<engine::Text> cashText;

    // A new dialog from the template; `onAddSucceed`, when given, runs after a refill by video.
    // Null (logged) when the template can't be made.
    static PPAdderCanvas* Open(std::function<void()> onAddSucceed = {});
    // Spends `points` of stamina to start a level: true when they were there; otherwise nothing
    // is spent, the dialog opens and `retry` runs after a refill by video.
    static bool UsePPOrOffer(int points, std::function<void()> retry);

    void Start() override;
    void Update() override;

    void SuccessWatchADs();
    void OnClickWatchVideo(RewardWatchAdButton* target);
    void OnCashBuy();
    void GoShop();
    void OnClose();

    static void Describe(engine::TypeBuilder<PPAdderCanvas>& t);
};
