// The panel stack: pushes, pops, replacement, pooling and the failures that open nothing.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/panels/CompositieWidget.h"
#include "ui/tests/PanelTestSupport.h"

namespace paneltest {
namespace {

using engine::Ref;

// Drives a panel stack through pushes and pops of fixture panels and compares what is left: stack
// size, top panel, visibility, interactability and surviving objects. Most pushes go through the
// fixture's Push helper, whose two flags decide whether the panel beneath stays visible and stays
// interactable. Shows and hides take 0.5 s, so a check made before any Run sees the starting look
// and one made after Run(1) sees the settled state.
class PanelStackTest : public PanelTest {};

TEST_F(PanelStackTest, PushOfTheIdOnTopReturnsItUntouched) {
    for (WidgetName id : {WidgetName::ShopPanel, WidgetName::SettingPanel, WidgetName::DailyPanel}) {
        SCOPED_TRACE(Norvik::Widget::WidgetNameText(id));
        stack->UnWindStack();
        Widget* panel = Push(id);
        ASSERT_NE(panel, nullptr);
        Run(1);
        int shows = 0;
        panel->OnShow.AddListener([&] { ++shows; });
        panel->GetComponent<engine::CanvasGroup>()->interactable = false;
        const int sibling = panel->transform()->GetSiblingIndex();

        // The same id is on top, so nothing is shown, moved or added. The third argument, false,
        // would otherwise take the panel beneath off the stack.
        EXPECT_EQ(stack->Push(id, true, false, true, true, true), panel);
        EXPECT_EQ(shows, 0);
        EXPECT_FALSE(Interactable(panel));
        EXPECT_EQ(panel->transform()->GetSiblingIndex(), sibling);
        EXPECT_EQ(stack->nowStackSize(), 1);
    }
}

// In the rows whose lower panel survives, lowerInteractable equals lastInteractive, even when that
// panel leaves the stack. The last row shows that a dialog pushed over a dialog replaces it
// although lastActive is true.
TEST_F(PanelStackTest, WhatHappensToThePanelBeneathAPush) {
    struct Case {
        const char* name;
        WidgetName lower, upper;
        bool lastActive, lastInteractive;
        bool lowerStays, lowerVisible, lowerInteractable, lowerAlive;
    };
    const std::vector<Case> cases = {
        {"kept visible, not interactable", WidgetName::ShopPanel, WidgetName::SettingPanel, true, false, true,
         true, false, true},
        {"kept visible and interactable", WidgetName::ShopPanel, WidgetName::SettingPanel, true, true, true,
         true, true, true},
        {"replaced, not pooled: destroyed", WidgetName::ShopPanel, WidgetName::SettingPanel, false, false,
         false, false, false, false},
        {"replaced, pooled: kept hidden", WidgetName::SettingPanel, WidgetName::ShopPanel, false, false,
         false, false, false, true},
        {"dialog over dialog replaces it", WidgetName::DailyPanel, WidgetName::LevelSelectPanel, true, true,
         false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stack->UnWindStack();
        Run(kFrame);
        // Held as Ref, not as a raw pointer: it turns false once the panel is destroyed, which is
        // how lowerAlive is tested.
        Ref<Widget> lower = Push(c.lower);
        Run(1);
        Widget* upper = Push(c.upper, c.lastActive, c.lastInteractive);
        ASSERT_NE(upper, nullptr);
        Run(1);
        EXPECT_EQ(stack->GetTopWidget(), upper);
        EXPECT_EQ(stack->CheckWidget(c.lower), c.lowerStays);
        ASSERT_EQ(static_cast<bool>(lower), c.lowerAlive);
        // A destroyed panel cannot be read, so the remaining expected values of such a row are not
        // compared.
        if (!lower) continue;
        EXPECT_EQ(lower->gameObject()->activeSelf(), c.lowerVisible);
        EXPECT_EQ(Interactable(lower.get()), c.lowerInteractable);
    }
}

TEST_F(PanelStackTest, PopReshowsTheEntryBeneathAnimatedOnlyForADialogWithTheFlag) {
    struct Case {
        WidgetName beneath;
        bool flag, animated;
    };
    for (const Case& c : std::vector<Case>{{WidgetName::ShopPanel, true, false},
                                           {WidgetName::DailyPanel, true, true},
                                           {WidgetName::DailyPanel, false, false}}) {
        SCOPED_TRACE(Norvik::Widget::WidgetNameText(c.beneath) + (c.flag ? " with flag" : " without flag"));
        stack->UnWindStack();
        Run(kFrame);
        Widget* beneath = Push(c.beneath);
        Run(1);
        Push(WidgetName::TopBar, true, false);
        ASSERT_FALSE(Interactable(beneath));
        // No frame runs between the pop and the first scale check, so that check sees the first
        // look: 0 for the dialog with the flag, 1 for the shop panel even with it.
        stack->Pop(c.flag);
        // An animated show starts from the show-start scale (0); a jump lands on the target (1).
        EXPECT_FLOAT_EQ(Scale(beneath), c.animated ? 0.0f : 1.0f);
        EXPECT_TRUE(Interactable(beneath));
        EXPECT_EQ(stack->GetTopWidget(), beneath);
        Run(1);
        EXPECT_FLOAT_EQ(Scale(beneath), 1.0f);
    }
}

// The entry leaves the stack at the pop itself, while a tweened object lives on until its hide
// ends. The checks fall 0.25 s into the 0.5 s hide, then at 0.75 s.
TEST_F(PanelStackTest, APoppedPanelIsDestroyedWhenItsHideCompletesUnlessPooled) {
    Ref<Widget> tweened = Push(WidgetName::ShopPanel);
    Run(1);
    stack->Pop(true);
    EXPECT_EQ(stack->nowStackSize(), 0);
    Run(kTweenTime / 2);
    ASSERT_TRUE(tweened);
    EXPECT_TRUE(tweened->gameObject()->activeSelf());  // still leaving
    Run(kTweenTime);
    EXPECT_FALSE(tweened);
    EXPECT_TRUE(stack->m_pooledWidgets.empty());

    Ref<Widget> plain = Push(WidgetName::TopBar);  // no own tween: destroyed at once
    stack->Pop(true);
    Run(kFrame);
    EXPECT_FALSE(plain);

    Ref<Widget> pooled = Push(WidgetName::SettingPanel);
    Run(1);
    stack->Pop(true);
    Run(1);
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    EXPECT_EQ(Push(WidgetName::SettingPanel), pooled.get());
}

// Pop by id tells an empty stack from one that lacks the id, with a different text for each. A
// failed pop leaves existing entries alone, hence the final size of 1.
TEST_F(PanelStackTest, PopOfAnEmptyStackOnlyLogs) {
    stack->Pop(true);
    EXPECT_TRUE(tw.log().Contains("<color=red>There is no more Widget in stack:</color> -> "));
    stack->Pop(WidgetName::ShopPanel, true);
    EXPECT_TRUE(tw.log().Contains("<color=red>There is no more item in stack:</color>"));
    Push(WidgetName::ShopPanel);
    stack->Pop(WidgetName::SettingPanel, true);
    EXPECT_TRUE(tw.log().Contains("<color=red>There is no Active Widget by this Id:</color> SettingPanel"));
    EXPECT_EQ(stack->nowStackSize(), 1);
}

TEST_F(PanelStackTest, PushWidgetsShowsTheLastWithoutItsTween) {
    Widget* last =
        stack->PushWidgets(true, true, {WidgetName::ShopPanel, WidgetName::SettingPanel, WidgetName::TopBar});
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, stack->GetTopWidget());
    EXPECT_EQ(stack->nowStackSize(), 3);
    // GetWidget counts down from the top, so 2 is the shop panel and 1 the settings panel. Both
    // still stand at the first value of their show because no frame has run.
    EXPECT_FLOAT_EQ(Scale(stack->GetWidget(2)), 0.0f);  // animated shows start at scale 0
    EXPECT_FLOAT_EQ(Scale(stack->GetWidget(1)), 0.0f);

    stack->UnWindStack();
    // A tweened panel goes last this time, since TopBar has no tween and could not show that the
    // last one skips it.
    Widget* tweenedLast = stack->PushWidgets(true, true, {WidgetName::TopBar, WidgetName::ShopPanel});
    EXPECT_FLOAT_EQ(Scale(tweenedLast), 1.0f);  // the last jumps to its shown look

    stack->UnWindStack();
    EXPECT_EQ(stack->PushWidgets(std::vector<WidgetName>{}), nullptr);
    EXPECT_EQ(stack->nowStackSize(), 0);
}

TEST_F(PanelStackTest, APanelPoppedAndPushedAgainWithinItsHideStaysVisible) {
    Widget* panel = Push(WidgetName::SettingPanel);
    Run(1);
    stack->Pop(true);
    Run(kTweenTime / 4);
    EXPECT_EQ(Push(WidgetName::SettingPanel), panel);
    // The second push came 0.125 s into the 0.5 s hide. Two seconds go well past the end of that
    // hide, so a completion that still deactivated the panel would be seen below.
    Run(2);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FLOAT_EQ(Scale(panel), 1.0f);
}

// After 11 pushes one Widget is left: the settings panel is reused for its six pushes, and the
// five shop panels are destroyed once replaced.
TEST_F(PanelStackTest, ReplacingPushesLeakNoPanels) {
    Push(WidgetName::SettingPanel);
    for (int i = 0; i < 5; ++i) {
        Push(WidgetName::ShopPanel);
        Push(WidgetName::SettingPanel);
    }
    Run(1);
    stack->ClearNullItems();
    // The pooled settings panel; every replaced shop panel is gone.
    EXPECT_EQ(stack->m_pooledWidgets.size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Widget>(true).size(), 1u);
}

TEST_F(PanelStackTest, PopByIdReshowsBeneathOnlyWhenItClosesTheTop) {
    Push(WidgetName::ShopPanel);
    Widget* middle = Push(WidgetName::SettingPanel, true);
    Push(WidgetName::TopBar, true);
    Run(1);
    // Hidden directly and not through the stack, so that a re-show by either pop becomes visible
    // in activeSelf.
    middle->Hide(false);

    stack->Pop(WidgetName::ShopPanel, true);  // the bottom entry
    EXPECT_FALSE(middle->gameObject()->activeSelf());
    EXPECT_EQ(stack->nowStackSize(), 2);

    stack->Pop(WidgetName::TopBar, true);  // the top
    EXPECT_TRUE(middle->gameObject()->activeSelf());
    EXPECT_EQ(stack->GetTopWidget(), middle);
}

// The stack holds entries, not distinct panels: one pooled instance can stand at index 0 and index
// 2 at once. Code that walks the stack must expect duplicates.
TEST_F(PanelStackTest, APooledPanelPushedAgainWhileLowerStandsTwice) {
    Widget* pooled = Push(WidgetName::SettingPanel);
    Push(WidgetName::ShopPanel, true);
    EXPECT_EQ(Push(WidgetName::SettingPanel, true), pooled);
    EXPECT_EQ(stack->nowStackSize(), 3);
    EXPECT_EQ(stack->GetWidget(0), pooled);
    EXPECT_EQ(stack->GetWidget(2), pooled);
}

// Each failing push asks for the top to be replaced, yet the top must stay up and interactable. A
// push may therefore touch the panel beneath only once the new one is known to open.
TEST_F(PanelFaultsTest, PushesThatCannotOpenAPanelReturnNoneAndLeaveTheStack) {
    Widget* top = stack->Push(kNotTabbed, true, false, false, false, true);
    ASSERT_NE(top, nullptr);
    Run(1);
    struct Case {
        const char* name;
        WidgetName compositieId, id;
        const char* log;
    };
    for (const Case& c : std::vector<Case>{
             {"no row", WidgetName::None, kNoRow, "No row for panel 11"},
             {"template without Widget", WidgetName::None, kNoWidget, "has no Widget"},
             {"missing template", WidgetName::None, kMissingTemplate,
              "No panel template at \"Panels/Missing\""},
             {"tabbed id is no tabbed panel", kNotTabbed, kTabA, "is not a tabbed panel"},
         }) {
        SCOPED_TRACE(c.name);
        // Cleared so that a message from an earlier row cannot satisfy this one.
        tw.log().Clear();
        EXPECT_EQ(stack->Push(c.compositieId, c.id, true, false, false, false, true), nullptr);
        EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, c.log));
        Run(1);
        EXPECT_EQ(stack->nowStackSize(), 1);
        EXPECT_EQ(stack->GetTopWidget(), top);
        EXPECT_TRUE(top->gameObject()->activeSelf());
        EXPECT_TRUE(Interactable(top));
    }
    stack->ClearNullItems();
    // Only the panel pushed first remains, so the four failed pushes left no Widget and no pool
    // entry behind.
    EXPECT_EQ(stack->m_pooledWidgets.size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Widget>(true).size(), 1u);
}

// The first id names the tabbed panel and the second the tab. CheckTopWidget then answers for the
// panel's own id and for the tab in front, but not for the tab behind.
TEST_F(PanelFaultsTest, ATabbedPanelOpensOnTheAskedTab) {
    Widget* panel = stack->Push(kTabbed, kTabB, true, false, false, false, true);
    auto* tabbed = dynamic_cast<Norvik::Widget::CompositieWidget*>(panel);
    ASSERT_NE(tabbed, nullptr);
    EXPECT_TRUE(stack->CheckTopWidget(kTabB));
    EXPECT_FALSE(stack->CheckTopWidget(kTabA));
    EXPECT_TRUE(stack->CheckTopWidget(kTabbed));
    // Already on top: the push switches the tab.
    EXPECT_EQ(stack->Push(kTabbed, kTabA, true, false, false, false, true), panel);
    EXPECT_TRUE(stack->CheckTopWidget(kTabA));
}

}  // namespace
}  // namespace paneltest
