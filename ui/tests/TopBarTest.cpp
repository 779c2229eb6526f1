// The menu top bar on the shipped panel table and templates.
#include "economy/daily/DailyBonusControl.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/RegisterGameTypes.h"
#include "kits/notify/NotificationCenter.h"
#include "ui/ThreeStateButton.h"
#include "ui/UITween.h"
#include "ui/menus/TopBarW.h"
#include "ui/tests/PanelTestSupport.h"

namespace paneltest {
namespace {

using Norvik::Widget::TopBarW;

// Instantiates the top bar prefab under the canvas, runs one frame, then presses its buttons and
// checks three things against each other: the panels on the stack, the buttons' choosed flags and
// the look of the settings tween. Several tests also shift global state, namely the time scale and
// the saved preferences, to tell game time from real time and to steer the red dot. The bar's
// delayed work is checked by running just short of its due time and then just past it.
class TopBarTest : public PanelTest {
protected:
    TopBarTest() : PanelTest(PARKWAY_RESOURCES_DIR) {
        RegisterGameTypes(engine::TypeRegistry::Global());  // the settings panel's steering and sound
        engine::GameObject* g = engine::InstantiatePath("UIPrefab/TopBar", canvas->transform());
        // Null when the prefab gives no object or the object has no TopBarW.
        bar = g ? g->GetComponent<TopBarW>() : nullptr;
        Run(kFrame);
    }
    // The time scale is global and the red dot test ends with it at 0, so without this reset a
    // later test in the same process would start paused.
    ~TopBarTest() override { engine::Time::timeScale = 1.0f; }

    // Presses the wrapped Button instead of calling the bar's handler, so the click wiring is
    // tested as well.
    void Click(const engine::Ref<ThreeStateButton>& button) { button->_button->Press(); }
    // Looks at the dot's object only. Choosing the button disables the dot's Image but not its
    // object, so this answer does not depend on the choice.
    bool RedDot() const { return bar->dailyButton->redPoint->gameObject()->activeSelf(); }
    // Searches the list shared by all screen tweens. The first tween of that name decides, and a
    // missing one counts as not shown.
    static bool SettingLookShown() {
        for (UITween* t : UITween::totalTweenList())
            if (t->tweenName == "SettingButton") return t->isShow;
        return false;
    }

    TopBarW* bar = nullptr;
};

TEST_F(TopBarTest, TheDailyButtonOpensAndClosesTheDailyPanel) {
    ASSERT_NE(bar, nullptr);
    Click(bar->dailyButton);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::DailyPanel));
    EXPECT_TRUE(bar->dailyButton->choosed);
    Run(1);
    Click(bar->dailyButton);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_FALSE(bar->dailyButton->choosed);
}

TEST_F(TopBarTest, TheCleanUpRemovesAHiddenTopPanelAfterGameTime) {
    Click(bar->settingButton);
    Widget* settings = stack->GetTopWidget();
    ASSERT_NE(settings, nullptr);
    // Hiding the widget directly does not take it off the stack, which is why the size stays 1
    // until the clean-up.
    settings->Hide(false);  // closed behind the stack's back
    engine::Time::timeScale = 0.0f;
    Run(1);  // the clean-up runs on game time
    EXPECT_EQ(stack->nowStackSize(), 1);
    engine::Time::timeScale = 1.0f;
    Run(0.5);
    EXPECT_EQ(stack->nowStackSize(), 1);  // 0.5 of the 0.6 s
    // Game time is now 0.5 + 0.25 = 0.75 s, past the 0.6 s. The second spent at time scale 0 added
    // nothing.
    Run(0.25);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_FALSE(bar->settingButton->choosed);
}

TEST_F(TopBarTest, TheSettingsButtonShowsAndHidesItsLook) {
    Click(bar->settingButton);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::SettingPanel));
    EXPECT_TRUE(bar->settingButton->choosed);
    EXPECT_TRUE(SettingLookShown());
    Run(1);
    Click(bar->settingButton);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_FALSE(SettingLookShown());

    // Any other way of closing the panel resets the look too.
    Click(bar->settingButton);
    Run(1);
    ASSERT_TRUE(SettingLookShown());
    // No button is pressed here, so the look has to follow the closing of the panel itself.
    stack->Pop(true);
    EXPECT_FALSE(SettingLookShown());
}

TEST_F(TopBarTest, TheCashButtonOpensTheShopAndBackClearsTheLooks) {
    Click(bar->dailyButton);
    bar->cashButton->Press();
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::ShopPanel));
    EXPECT_FALSE(bar->dailyButton->choosed);
    EXPECT_FALSE(stack->CheckWidget(WidgetName::DailyPanel));  // the shop replaces it

    Click(bar->settingButton);
    // The notification clears the look by itself, before any OnBack call has closed a panel.
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "SetAllUnchoosed");
    EXPECT_FALSE(bar->settingButton->choosed);
    bar->OnBack();
    bar->OnBack();
    bar->OnBack();  // an empty stack only clears the looks
    EXPECT_EQ(stack->nowStackSize(), 0);
}

TEST_F(TopBarTest, TheRedDotFollowsTheWatchAdRewardThreeSecondsOfRealTimeAfterAClaim) {
    EXPECT_TRUE(RedDot());  // nothing claimed today
    engine::Prefs::SetInt(DailyBonusControl::kHasGotAdsRewardKey, 1);
    // With game time stopped, the refresh can only come due on real time.
    engine::Time::timeScale = 0.0f;
    DailyBonusControl::OnGetReward.Call();
    Run(2.875);
    EXPECT_TRUE(RedDot());
    // The total is 2.875 + 0.25 = 3.125 s, so the two checks sit on either side of the three
    // seconds.
    Run(0.25);
    EXPECT_FALSE(RedDot());

    engine::Prefs::SetInt(DailyBonusControl::kHasGotAdsRewardKey, 0);
    // This message leads to the same delayed refresh as a claim. The preference is back at 0 by
    // then, so the dot returns.
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "FreshRedPointSymbol");
    Run(3.125);
    EXPECT_TRUE(RedDot());
}

TEST_F(TopBarTest, ADestroyedBarLeavesNothingBehind) {
    // The event is static and may hold other listeners, so the test compares with this count
    // instead of a fixed number.
    const size_t listeners = DailyBonusControl::OnGetReward.size();
    bar->FreshRedPointSymbol();
    bar->OnDailyClick();
    engine::Destroy(bar->gameObject());
    Run(kFrame);
    EXPECT_EQ(DailyBonusControl::OnGetReward.size(), listeners - 1);
    DailyBonusControl::OnGetReward.Call();
    Run(4);  // the pending refresh and clean-up died with the bar
    // The daily panel opened above outlives the bar. A clean-up or refresh still running would
    // have had four seconds to show itself.
    EXPECT_EQ(stack->nowStackSize(), 1);
}

TEST_F(TopBarTest, EveryShippedPanelOpensAndTheSettingsChooseTheSteering) {
    // Drops what was logged while the bar was set up, so that only messages from opening the
    // panels are judged.
    tw.log().Clear();
    // SettingPanel comes last so that it is the top widget when the steering part begins.
    for (WidgetName id : {WidgetName::ShopPanel, WidgetName::DailyPanel, WidgetName::LevelSelectPanel,
                          WidgetName::ModesSelectPanel, WidgetName::TopBar, WidgetName::SettingPanel}) {
        SCOPED_TRACE(Norvik::Widget::WidgetNameText(id));
        EXPECT_NE(Push(id), nullptr);
        Run(1);
    }
    for (const auto& e : tw.log().Entries())
        if (e.message.find("too early") == std::string::npos &&  // analytics held back at start-up
            e.level != engine::LogLevel::Info)
            ADD_FAILURE() << e.message;

    Widget* settings = stack->GetTopWidget();
    engine::Transform* wheel = settings->transform()->Find("Body/Controls/Ctrl2");
    ASSERT_NE(wheel, nullptr);
    wheel->gameObject()->GetComponent<engine::Button>()->Press();
    // The fallback of 0 differs from the expected 1, so a key that was never written cannot pass.
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType", 0), 1);
    EXPECT_TRUE(wheel->Find("Yes")->gameObject()->activeSelf());
    EXPECT_FALSE(settings->transform()->Find("Body/Controls/Ctrl1/Yes")->gameObject()->activeSelf());

    // Its close button is a panel button: the panel is on top, so the click closes it.
    settings->transform()->Find("Body/Close")->gameObject()->GetComponent<engine::Button>()->Press();
    Run(1);
    EXPECT_FALSE(stack->CheckTopWidget(WidgetName::SettingPanel));
}

}  // namespace
}  // namespace paneltest
