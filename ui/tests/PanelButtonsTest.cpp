// Panel buttons, the conflict watch and the pop-and-cache button.
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/ThreeStateButton.h"
#include "ui/panels/WidgetButton.h"
#include "ui/panels/WidgetConflictDetect.h"
#include "ui/panels/WidgetPopAndCacheButton.h"
#include "ui/tests/PanelTestSupport.h"

namespace paneltest {
namespace {

using Norvik::Widget::WidgetButton;
using Norvik::Widget::WidgetConflictDetect;
using Norvik::Widget::WidgetPopAndCacheButton;
using Norvik::Widget::WidgetPushData;

// The remembered panels and the time scale are static and outlive a test. The list is cleared
// before and after each test, and the scale goes back to 1 because two tests freeze it.
class PanelButtonsTest : public PanelTest {
protected:
    PanelButtonsTest() { WidgetPopAndCacheButton::cacheWidgets().clear(); }
    ~PanelButtonsTest() override {
        WidgetPopAndCacheButton::cacheWidgets().clear();
        engine::Time::timeScale = 1.0f;
    }

    WidgetButton* MakeButton(WidgetName id, float delay = 0.0f) {
        engine::GameObject* g = engine::GameObject::Create("Button");
        g->AddComponent<engine::RectTransform>();
        g->AddComponent<engine::Image>();
        g->AddComponent<engine::Button>();
        auto* b = g->AddComponent<WidgetButton>();
        // Called once Image and Button are in place. The delay and the id are written afterwards,
        // so Reset cannot overwrite them.
        b->Reset();
        b->actionDelayTime = delay;
        b->widgetData.id = id;
        return b;
    }
};

TEST_F(PanelButtonsTest, AClickPushesThePanelAndASecondClosesIt) {
    WidgetButton* button = MakeButton(WidgetName::SettingPanel);
    Run(kFrame);
    engine::Time::timeScale = 0.0f;  // real time: menus answer while the game is frozen
    button->button->Press();
    EXPECT_EQ(stack->nowStackSize(), 0);  // never inside the click
    Run(kFrame);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::SettingPanel));
    Run(1);
    // The panel is on top now, so the same button closes it. This too is done a frame later, with
    // the game still frozen.
    button->button->Press();
    Run(kFrame);
    EXPECT_EQ(stack->nowStackSize(), 0);

    // Without the toggle every click pushes, and pushing the top returns it unchanged.
    button->togglePushAndPopClick = false;
    button->button->Press();
    Run(kFrame);
    button->button->Press();
    Run(kFrame);
    EXPECT_EQ(stack->nowStackSize(), 1);
}

TEST_F(PanelButtonsTest, TheDelayRunsOnRealTimeAndDiesWithTheButton) {
    WidgetButton* button = MakeButton(WidgetName::ShopPanel, 0.5f);
    Run(kFrame);
    engine::Time::timeScale = 0.0f;
    button->button->Press();
    // 0.25 s is short of the 0.5 s delay; the next 0.5 s brings the total to 0.75 and the panel
    // opens, all with the time scale at 0.
    Run(0.25);
    EXPECT_EQ(stack->nowStackSize(), 0);
    Run(0.5);
    EXPECT_EQ(stack->nowStackSize(), 1);

    WidgetButton* doomed = MakeButton(WidgetName::SettingPanel, 0.5f);
    Run(kFrame);
    doomed->button->Press();
    // Destroyed while the press is still waiting. One second is twice the delay, so a press that
    // outlived its button would show. The shop panel is still open, which is why the check asks
    // for an id and not for the stack size.
    engine::Destroy(doomed->gameObject());
    Run(1);
    EXPECT_FALSE(stack->CheckWidget(WidgetName::SettingPanel));
}

TEST_F(PanelButtonsTest, TheChosenLookFollowsThePanelOnTop) {
    WidgetButton* button = MakeButton(WidgetName::SettingPanel);
    button->widgetStateItem = button->gameObject()->AddComponent<ThreeStateButton>();
    Run(kFrame);
    EXPECT_FALSE(button->widgetStateItem->choosed);
    Push(WidgetName::SettingPanel);
    Run(kFrame);
    EXPECT_TRUE(button->widgetStateItem->choosed);
    // The settings panel stays in the stack but is covered; being open is not enough to look
    // chosen.
    Push(WidgetName::ShopPanel, true);
    Run(kFrame);
    EXPECT_FALSE(button->widgetStateItem->choosed);
}

TEST_F(PanelButtonsTest, TheConflictWatchAppliesItsStateAtStartAndOnChange) {
    for (bool requireTop : {true, false}) {
        SCOPED_TRACE(requireTop ? "top only" : "anywhere in the stack");
        // Both passes use the same stack, so each begins by emptying it.
        stack->UnWindStack();
        Run(kFrame);
        Push(WidgetName::ShopPanel);
        engine::GameObject* shown = engine::GameObject::Create("ShownWhileFree");
        engine::GameObject* inverse = engine::GameObject::Create("ShownWhileBlocked");
        engine::GameObject* g = engine::GameObject::Create("Watch");
        // Kept inactive while its fields are set, so that the watch has its lists complete when
        // SetActive(true) lets it start.
        g->SetActive(false);
        auto* watch = g->AddComponent<WidgetConflictDetect>();
        watch->requireTopWidget = requireTop;
        watch->conflictWidgets = {WidgetName::ShopPanel};
        watch->setActiveItems = {shown};
        watch->setInverseActiveItems = {inverse};
        watch->unAvailableStateScale = {0.5f, 0.5f, 0.5f};
        g->SetActive(true);
        Run(kFrame);  // start: the shop is on top
        // A false stateFlag means blocked. With the shop on top there is a conflict in both modes,
        // and the state is applied although nothing has changed since the start.
        EXPECT_FALSE(watch->stateFlag);
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_TRUE(inverse->activeSelf());

        Push(WidgetName::SettingPanel, true);  // covers the shop
        Run(kFrame);
        // The shop is now covered. With requireTopWidget that ends the conflict and the flag turns
        // true; without it the shop still counts because it is in the stack, and the flag stays
        // false.
        EXPECT_EQ(watch->stateFlag, requireTop);
        EXPECT_EQ(shown->activeSelf(), requireTop);
        EXPECT_EQ(inverse->activeSelf(), !requireTop);

        stack->PopAllWidgets();
        Run(kFrame);
        EXPECT_TRUE(watch->stateFlag);
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_FALSE(inverse->activeSelf());
        engine::Destroy(g);
    }
}

TEST_F(PanelButtonsTest, CachingThreePanelsAndReopeningRestoresTheStack) {
    Widget* bottom = Push(WidgetName::ShopPanel);
    Widget* middle = stack->Push(WidgetName::SettingPanel, true, true, true, false, true);
    Widget* top = stack->Push(WidgetName::TopBar, true, true, false, true, true);  // drawn beneath
    Run(1);
    // The states that reopening must bring back: the bottom panel takes input, the middle one does
    // not, and the top one is first among its siblings. Asserting them here gives the checks at
    // the end their meaning.
    ASSERT_TRUE(Interactable(bottom));
    ASSERT_FALSE(Interactable(middle));
    ASSERT_EQ(top->transform()->GetSiblingIndex(), 0);

    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(stack->nowStackSize(), 0);
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    // The list starts with the bottom panel, so pushing from index 0 onwards rebuilds the same
    // order. GetWidget counts the other way, from the top.
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets()[0].id, WidgetName::ShopPanel);
    // With false the call just reports that a set is remembered; with true it also pushes the set
    // and empties the list.
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    Run(1);

    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    ASSERT_EQ(stack->nowStackSize(), 3);
    EXPECT_EQ(stack->GetWidget(0)->Id(), WidgetName::TopBar);
    EXPECT_EQ(stack->GetWidget(1)->Id(), WidgetName::SettingPanel);
    EXPECT_EQ(stack->GetWidget(2)->Id(), WidgetName::ShopPanel);
    Run(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stack->GetWidget(i)->gameObject()->activeSelf());
    EXPECT_TRUE(Interactable(stack->GetWidget(2)));
    EXPECT_FALSE(Interactable(stack->GetWidget(1)));
    EXPECT_EQ(stack->GetWidget(0)->transform()->GetSiblingIndex(), 0);
}

TEST_F(PanelButtonsTest, ARememberedSetSkipsIdsTheNextSceneLacks) {
    // The first id has no row and is passed over with a warning; the shop panel after it still
    // opens, so one unknown id does not stop the rest.
    WidgetPopAndCacheButton::cacheWidgets() = {
        WidgetPushData(kNoRow, false, true, false, false, true),
        WidgetPushData(WidgetName::ShopPanel, false, true, false, false, true)};
    WidgetPopAndCacheButton::PushCacheWidgets();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Remembered panel 11 has no row"));
    EXPECT_EQ(stack->nowStackSize(), 1);
    EXPECT_TRUE(stack->CheckTopWidget(WidgetName::ShopPanel));

    // Caching again while a set is remembered keeps both, the new set in front.
    WidgetPopAndCacheButton::cacheWidgets() = {
        WidgetPushData(WidgetName::TopBar, false, true, false, false, true)};
    // The stack holds the shop panel and the list holds the top bar. The result is shop, then top
    // bar: an error is logged, but the older set is not lost.
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Already Cache widgets before"));
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 2);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets()[0].id, WidgetName::ShopPanel);
}

}  // namespace
}  // namespace paneltest
