// Panels: show and hide with and without their tweens, and the tabbed panel.
#include <vector>

#include "ui/ThreeStateButton.h"
#include "ui/panels/CompositieWidget.h"
#include "ui/tests/PanelTestSupport.h"

namespace paneltest {
namespace {

using Norvik::Widget::CompositieWidget;

// Shows and hides single panels and switches tabs, checking the active state and scale at once,
// half-way and after the 0.5 s tween. Panels are opened through the stack of the shared fixture;
// the tabbed one comes from the faults table. Scale 0 marks the hidden or starting look of a
// tweened panel and 1 the shown one.
class PanelWidgetTest : public PanelTest {};

TEST_F(PanelWidgetTest, OnShowRunsBeforeThePanelIsActivated) {
    Widget* panel = Push(WidgetName::TopBar);
    panel->Hide(false);
    // Starts true, so a listener that is never called fails the test too.
    bool activeWhenHeard = true;
    panel->OnShow.AddListener([&] { activeWhenHeard = panel->gameObject()->activeSelf(); });
    panel->Show(true);
    EXPECT_FALSE(activeWhenHeard);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(PanelWidgetTest, HideWithTweenWaitsForItHideWithoutIsAtOnce) {
    struct Case {
        WidgetName id;
        bool playTween;
        bool activeMidway, activeAfter;
    };
    for (const Case& c : std::vector<Case>{{WidgetName::SettingPanel, true, true, false},
                                           {WidgetName::SettingPanel, false, false, false},
                                           // no own tween: an animated hide leaves the object up
                                           {WidgetName::TopBar, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << Norvik::Widget::WidgetNameText(c.id) << " tween " << c.playTween);
        stack->UnWindStack();
        Run(kFrame);
        Widget* panel = Push(c.id);
        Run(1);
        panel->Hide(c.playTween);
        // IsActive turns false at the call in all rows, whereas with an animated hide the object
        // stays up until a tween completes. TopBar has no tween to complete, so nothing
        // deactivates it.
        EXPECT_FALSE(panel->IsActive());
        Run(kTweenTime / 2);
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.activeMidway);
        Run(kTweenTime);
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.activeAfter);
        // Both ways of hiding end at scale 0. TopBar is left out because it has no tween that sets
        // a hide look.
        if (c.id == WidgetName::SettingPanel) {
            EXPECT_FLOAT_EQ(Scale(panel), 0.0f);  // the hide look
        }
    }
}

TEST_F(PanelFaultsTest, TheFirstTabSwitchPreparesEveryTab) {
    auto* tabbed = dynamic_cast<CompositieWidget*>(Push(kTabbed));
    ASSERT_NE(tabbed, nullptr);
    ASSERT_EQ(tabbed->tabWidgets.size(), 2u);
    Widget* tabA = tabbed->GetTabWidget(kTabA)->tabWidget.get();
    Widget* tabB = tabbed->GetTabWidget(kTabB)->tabWidget.get();
    ThreeStateButton* buttonA = tabbed->GetTabWidget(kTabA)->tabButton.get();
    ThreeStateButton* buttonB = tabbed->GetTabWidget(kTabB)->tabButton.get();
    ASSERT_TRUE(tabA && tabB && buttonA && buttonB);

    tabbed->ChangeToWidget(kTabA, true, true);
    EXPECT_FALSE(tabB->gameObject()->activeSelf());  // hidden at once
    // The switch to tab A also sets up tab B, which now knows its id although it is not in front.
    EXPECT_EQ(tabB->Id(), kTabB);
    EXPECT_TRUE(tabA->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(tabA), 0.0f);  // shown with its animation
    EXPECT_TRUE(buttonA->choosed);
    EXPECT_FALSE(buttonB->choosed);
    Run(1);
    EXPECT_FLOAT_EQ(Scale(tabA), 1.0f);

    int shows = 0;
    tabA->OnShow.AddListener([&] { ++shows; });
    tabbed->ChangeToWidget(kTabA, true, true);  // already in front: nothing
    EXPECT_EQ(shows, 0);

    tabbed->ChangeToWidget(static_cast<WidgetName>(12), true, true);
    // An id without a tab logs its number and keeps the tab in front.
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, " -> Didn't contain target widget :12 -> "));
    EXPECT_EQ(tabbed->currentElement.id, kTabA);

    // Hiding the front tab's button moves to the first tab whose button is visible.
    tabbed->ToggleTabWidget(tabA, false);
    EXPECT_FALSE(buttonA->gameObject()->activeSelf());
    // Tab A can no longer be reached by a button, so the front moves to B, the only tab whose
    // button is left.
    EXPECT_EQ(tabbed->currentElement.id, kTabB);
    // With no other visible button the tab in front stays.
    tabbed->ToggleTabWidget(tabB, false);
    EXPECT_EQ(tabbed->currentElement.id, kTabB);
    EXPECT_TRUE(tabB->gameObject()->activeSelf());
}

}  // namespace
}  // namespace paneltest
