#pragma once
// The owner-routed video button of the refill dialogs and the skip-level offer: besides the texts
// and the image it switches a pair of objects with the readiness, sets the image to its sprite's
// size only when asked, and can keep the no-ad tip back.
#include "economy/rewards/RoutedRewardButton.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class RewardWatchAdButton : public RoutedRewardButtonOf<RewardWatchAdButton> {
public:
    engine::Ref<engine::GameObject> adStateAvailableObj;
    engine::Ref<engine::GameObject> adStateNoAvailableObj;
    bool isSetNativeSize = true;
    bool isShowNoAD = true;

    static void Describe(engine::TypeBuilder<RewardWatchAdButton>& t);

protected:
    void SetOwnLooks() override;
    bool SetsNativeSize() const override { return isSetNativeSize; }
    bool ShowsNoAdMessage() const override { return showNoVailableAdDialog && isShowNoAD; }
};
