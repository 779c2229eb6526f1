#pragma once
// The menu top bar: daily-bonus, settings and coin buttons that open their panels on the
// scene's stack and show which is open; a red dot on the daily button while today's watch-ad
// reward is still to take. Its delayed calls belong to it and end with it.
#include "engine/core/Ref.h"
#include "ui/panels/Widget.h"

namespace engine {
class Button;
}
class ThreeStateButton;

namespace Norvik::Widget {

class TopBarW : public Widget {
public:
    static constexpr float kRedPointDelay = 3.0f;     // real time after a claim
    static constexpr float kButtonCheckDelay = 0.6f;  // game time after a click

    engine::Ref<ThreeStateButton> settingButton;
    engine::Ref<ThreeStateButton> dailyButton;
    engine::Ref<engine::Button> cashButton;

    void OnDailyClick();
    void OnSettingClick();
    void OnCashClick() { OnShopClick(); }
    void OnBack();
    void SetAllUnchoosed();
    void FreshRedPointSymbol();
    void ChechTweenOverButtonState();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<TopBarW>& t);

protected:
    void OnCreate() override;  // binds the buttons

private:
    void OnShopClick();
    void ApplyRedPoint();
    int Bind(const engine::Ref<engine::Button>& button, void (TopBarW::*handler)());

    engine::Ref<engine::Button> boundDaily_, boundSetting_, boundCash_;
    int dailyListener_ = 0, settingListener_ = 0, cashListener_ = 0;
    int rewardListener_ = 0;
};

}  // namespace Norvik::Widget
