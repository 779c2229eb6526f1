/*
 * Turns clicks on the bar's buttons into pushes and pops on the WidgetManager stack and keeps the
 * choosed marks in step. OnCreate binds the clicks, Start subscribes to notifications and the
 * reward event, and OnDestroy undoes both. Clicking an unchoosed daily or settings button pushes
 * its panel and marks the button, while clicking a choosed one goes through OnBack. Either way
 * ChechTweenOverButtonState runs later to catch a top panel that has gone inactive.
 */
#include "ui/menus/TopBarW.h"

#include "economy/daily/DailyBonusControl.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"
#include "ui/ThreeStateButton.h"
#include "ui/UITween.h"
#include "ui/panels/WidgetManager.h"

namespace Norvik::Widget {

// Returns the listener id that OnDestroy needs, or 0 for a missing button, which OnDestroy takes
// as nothing to remove. The lambda tests its Ref, so a click that outlives the bar does nothing.
int TopBarW::Bind(const engine::Ref<engine::Button>& button, void (TopBarW::*handler)()) {
    if (!button) return 0;
    engine::Ref<TopBarW> self(this);
    return button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void TopBarW::OnCreate() {
    // The bound buttons are kept apart from the public fields, so OnDestroy takes each listener
    // off the button it was added to even if a field has since been reassigned.
    if (dailyButton) boundDaily_ = dailyButton->_button;
    if (settingButton) boundSetting_ = settingButton->_button;
    boundCash_ = cashButton;
    dailyListener_ = Bind(boundDaily_, &TopBarW::OnDailyClick);
    cashListener_ = Bind(boundCash_, &TopBarW::OnCashClick);
    settingListener_ = Bind(boundSetting_, &TopBarW::OnSettingClick);
}

void TopBarW::Start() {
    SetAllUnchoosed();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "SetAllUnchoosed");
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "FreshRedPointSymbol");
    engine::Ref<TopBarW> self(this);
    rewardListener_ = DailyBonusControl::OnGetReward.Add([self] {
        if (self) self->FreshRedPointSymbol();
    });
    // Sets the dot at once, where FreshRedPointSymbol would leave it out of date for three
    // seconds.
    ApplyRedPoint();
}

void TopBarW::OnDestroy() {
    if (boundDaily_ && dailyListener_) boundDaily_->onClick.RemoveListener(dailyListener_);
    if (boundSetting_ && settingListener_) boundSetting_->onClick.RemoveListener(settingListener_);
    if (boundCash_ && cashListener_) boundCash_->onClick.RemoveListener(cashListener_);
    dailyListener_ = settingListener_ = cashListener_ = 0;
    if (rewardListener_) DailyBonusControl::OnGetReward.Remove(rewardListener_);
    rewardListener_ = 0;
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void TopBarW::SetAllUnchoosed() {
    if (dailyButton) dailyButton->SetChoosed(false);
    if (settingButton) settingButton->SetChoosed(false);
}

// The reward state is read when the delay ends, so the dot shows what HasGotAdsReward returns
// then, not at the time of the call.
void TopBarW::FreshRedPointSymbol() {
    engine::Ref<TopBarW> self(this);
    kits::Tweens::DelayedCall(
        kRedPointDelay,
        [self] {
            if (self) self->ApplyRedPoint();
        },
        true)
        .SetOwner(this);
}

void TopBarW::ApplyRedPoint() {
    if (dailyButton) dailyButton->SetLight(!DailyBonusControl::HasGotAdsReward());
}

void TopBarW::OnBack() {
    SetAllUnchoosed();
    WidgetManager* stack = WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->Pop(true);
}

void TopBarW::OnShopClick() {
    SetAllUnchoosed();
    if (WidgetManager* stack = WidgetManager::Instance())
        stack->Push(WidgetName::ShopPanel, true, false, false, false, true);
}

void TopBarW::OnDailyClick() {
    if (dailyButton && dailyButton->choosed) {
        OnBack();
    } else {
        if (WidgetManager* stack = WidgetManager::Instance())
            stack->Push(WidgetName::DailyPanel, true, true, false, false, true);
        // Clearing must come before SetChoosed(true), or it would wipe the new mark; it also drops
        // the settings button's mark when the player switches straight over.
        SetAllUnchoosed();
        if (dailyButton) dailyButton->SetChoosed(true);
    }
    Invoke("ChechTweenOverButtonState", kButtonCheckDelay);
}

void TopBarW::OnSettingClick() {
    if (settingButton && settingButton->choosed) {
        OnBack();
        ::UITween::HideTween("SettingButton");
    } else {
        if (WidgetManager* stack = WidgetManager::Instance())
            stack->Push(WidgetName::SettingPanel, true, false, false, false, true);
        SetAllUnchoosed();
        if (settingButton) settingButton->SetChoosed(true);
        ::UITween::ShowTween("SettingButton");
    }
    Invoke("ChechTweenOverButtonState", kButtonCheckDelay);
}

// Looks 0.6 s after a click for a top panel that is inactive but still on the stack, passes its id
// to SetPopOver and clears the marks. Invoke is given this method's name as a string, so a rename
// has to reach both click handlers and Describe.
void TopBarW::ChechTweenOverButtonState() {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack || stack->nowStackSize() < 1) return;
    Widget* top = stack->GetTopWidget();
    if (top && !top->gameObject()->activeSelf()) {
        stack->SetPopOver(top->Id());
        SetAllUnchoosed();
    }
}

void TopBarW::Describe(engine::TypeBuilder<TopBarW>& t) {
    t.Base<Widget>();
    t.Field("settingButton", &TopBarW::settingButton);
    t.Field("dailyButton", &TopBarW::dailyButton);
    t.Field("cashButton", &TopBarW::cashButton);
    t.Method("OnDailyClick", &TopBarW::OnDailyClick);
    t.Method("OnSettingClick", &TopBarW::OnSettingClick);
    t.Method("OnCashClick", &TopBarW::OnCashClick);
    t.Method("OnBack", &TopBarW::OnBack);
    t.Method("SetAllUnchoosed", &TopBarW::SetAllUnchoosed);
    t.Method("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol);
    t.Method("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

}  // namespace Norvik::Widget
