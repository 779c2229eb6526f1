// What only the panel framework's tween does: hides from where the element is, events, the
// one-shot completion callback, alpha / fill / gradient kinds, and the component and list forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/widget/UITween.h"

using namespace engine;
using Norvik::Widget::UITween;

namespace {

// Steps the panel tween frame by frame and checks its position, flags, events and messages at
// chosen moments. Most tests build an element with MakeMover, whose x goes from 10 to 20 on a show
// and ends at 30 on a hide, so one x value tells which look is reached and how far a run has come.
// Runs take 0.5 s, thus Run(0.25) lands half-way and an undelayed show stands at 15.
class PanelTweenTest : public uitest::UiTest {
protected:
    UITween* MakeMover(const std::string& name, std::function<void(UITween&)> extra = {}) {
        return Make<UITween>(name, [&](UITween& t) {
            t.tweenName = name;
            t.showStartPosition = {10, 0, 0};
            t.showTargetPosition = {20, 0, 0};
            t.hidePosition = {30, 0, 0};
            t.gameObject()->AddComponent<uitest::MessageRecorder>();
            // Runs last so that a test can override the values set above.
            if (extra) extra(t);
        });
    }
    static float X(UITween* t) { return t->GetRectTrandform()->anchoredPosition3D().x; }

    // Counts of the two events.
    struct Events {
        int started = 0;
        int over = 0;
    };
    // The listeners keep a reference to e, so e has to outlive any event the tween may still
    // raise.
    void Listen(UITween* t, Events& e) {
        t->TweenStartEvent.AddListener([&e] { ++e.started; });
        t->TweenOverEvent.AddListener([&e] { ++e.over; });
    }
};

TEST_F(PanelTweenTest, AHideStartsFromTheShowTargetOrFromWhereTheElementIs) {
    for (bool fromTarget : {true, false}) {
        SCOPED_TRACE(fromTarget);
        UITween* t = MakeMover("Panel", [&](UITween& t) { t.isHideFromTarget = fromTarget; });
        t->Show();
        Run(0.25);
        ASSERT_FLOAT_EQ(X(t), 15);
        t->Hide();
        // From the target the hide jumps to 20 at once; otherwise it takes over at 15, half-way
        // through the show.
        EXPECT_FLOAT_EQ(X(t), fromTarget ? 20 : 15);
        // The show keeps running under the hide (neither stops the other); the hide, made
        // later, has the last word every frame and lands on the hide look.
        Run(0.5);
        EXPECT_FLOAT_EQ(X(t), 30);
        Destroy(t->gameObject());
        tw.Step();
    }
}

TEST_F(PanelTweenTest, StartAndOverEventsComeFromShowsCompletionsAndJumps) {
    UITween* t = MakeMover("Panel", [](UITween& t) { t.showDelayTime = 0.25f; });
    Events e;
    Listen(t, e);
    t->SetShow();  // the before-show jump raises the start event at once
    EXPECT_EQ(e.started, 1);
    t->Show();
    // Still 1, from the jump: the start event of the show itself waits for showDelayTime, 0.25 s.
    EXPECT_EQ(e.started, 1);
    Run(0.25);
    EXPECT_EQ(e.started, 2);  // after the show delay
    EXPECT_EQ(e.over, 0);
    Run(0.5);
    EXPECT_EQ(e.over, 1);
    t->Hide();  // a hide raises no start event
    Run(1);
    EXPECT_EQ(e.started, 2);
    EXPECT_EQ(e.over, 2);
    t->SetTarget();
    // Still two starts and two overs, so a jump to the target raises neither event, while the jump
    // to the hide look below raises an over.
    EXPECT_EQ(e.started + e.over, 4);
    t->SetHide();
    EXPECT_EQ(e.over, 3);
}

TEST_F(PanelTweenTest, TheStartEventKeepsRealTimeWhileAGameTimeAnimationWaits) {
    UITween* t = MakeMover("Paused", [](UITween& t) {
        t.ignoreTimeScale = false;
        t.showDelayTime = 0.25f;
    });
    Events e;
    Listen(t, e);
    TimeManager::SetScale(0.0f);
    t->Show();
    // One real second covers the 0.25 s delay, so the start event has come, but the animation's
    // own clock stood still: no message, and x remains at the show start.
    Run(1);
    EXPECT_EQ(e.started, 1);
    EXPECT_TRUE(uitest::HeardMessages().empty());  // the message follows the animation's clock
    EXPECT_FLOAT_EQ(X(t), 10);
    TimeManager::SetScale(1.0f);
    // The stopped clock still owes everything: 0.25 s of delay plus 0.5 s of movement.
    Run(0.75);
    EXPECT_FLOAT_EQ(X(t), 20);
    EXPECT_EQ(uitest::HeardMessages().size(), 1u);
}

TEST_F(PanelTweenTest, TheCompletionCallbackRunsOnceBeforeTheOverEventAndMayRearmItself) {
    UITween* t = MakeMover("Dialog");
    std::vector<std::string> order;
    t->TweenOverEvent.AddListener([&] { order.push_back("event"); });
    t->OverCallBack = [&] {
        order.push_back("first");
        // Fills the slot while the callback taken from it is running. The slot has to be emptied
        // before the call, since clearing it afterwards would lose "second".
        t->OverCallBack = [&] { order.push_back("second"); };
    };
    t->Hide();
    Run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "event"}));
    ASSERT_TRUE(static_cast<bool>(t->OverCallBack));  // the one set inside the first is kept
    t->Show();
    Run(1);
    t->Show();
    Run(1);
    // By run: the hide gives first and event, the first show second and event, and the second show
    // only event because the slot is empty by then.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "event", "second", "event", "event"}));
}

// A panel reopened while its close runs: the close's callback (the panel's own clean-up) still
// runs once, and the element ends shown.
TEST_F(PanelTweenTest, AShowDuringAHideWithACallbackStillRunsTheCallbackOnceAndEndsShown) {
    UITween* t = MakeMover("Dialog");
    Events e;
    Listen(t, e);
    int closed = 0;
    t->OverCallBack = [&] { ++closed; };
    t->Hide();
    Run(0.25);
    EXPECT_EQ(closed, 0);
    // The hide has 0.25 s left and the new show needs 0.5 s. Neither stops the other, so the first
    // completion uses up the callback and the show, made later, decides the final position of 20.
    t->Show();
    Run(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(static_cast<bool>(t->OverCallBack));
    EXPECT_TRUE(t->isShow);
    EXPECT_FLOAT_EQ(X(t), 20);
    // A lower bound only: the test leaves open whether both runs or just one raise the over event.
    EXPECT_GE(e.over, 1);
}

TEST_F(PanelTweenTest, AlphaAndFillKindsNeedTheirComponentOrAnimateNothingAndNeverComplete) {
    struct Case {
        UITween::UITweenType type;
        bool withComponent;
    };
    const std::vector<Case> cases = {
        {UITween::UITweenType::CanvasGroupAlpha, true},
        {UITween::UITweenType::CanvasGroupAlpha, false},
        {UITween::UITweenType::FillAmount, true},
        {UITween::UITweenType::FillAmount, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.withComponent);
        // The message list is shared between elements, so the previous case's message would break
        // the count of 1.
        uitest::HeardMessages().clear();
        GameObject* g = GameObject::Create("Fader");
        g->SetActive(false);
        g->AddComponent<RectTransform>();
        g->AddComponent<uitest::MessageRecorder>();
        CanvasGroup* group = nullptr;
        Image* image = nullptr;
        if (c.withComponent && c.type == UITween::UITweenType::CanvasGroupAlpha) group = g->AddComponent<CanvasGroup>();
        if (c.withComponent && c.type == UITween::UITweenType::FillAmount) image = g->AddComponent<Image>();
        auto* t = g->AddComponent<UITween>();
        t->tweenType = c.type;
        t->startAlpha = t->startFillAmont = 0.0f;
        t->showTargetAlpha = t->showTargetFillAmont = 0.8f;
        g->SetActive(true);
        Events e;
        Listen(t, e);
        t->Show();
        Run(0.25);
        EXPECT_EQ(uitest::HeardMessages().size(), 1u);  // the message and the start event still come
        EXPECT_EQ(e.started, 1);
        EXPECT_EQ(t->isTweening, c.withComponent);
        // Without its component there is no animation to complete, so the over event never comes
        // from this show and anything waiting for it keeps waiting.
        EXPECT_EQ(t->waitForDestroyTweener().IsActive(), c.withComponent);
        Run(0.5);
        if (group) {
            EXPECT_FLOAT_EQ(group->alpha, 0.8f);
        }
        if (image) {
            EXPECT_FLOAT_EQ(image->fillAmount(), 0.8f);
        }
        EXPECT_EQ(e.over, c.withComponent ? 1 : 0);
        t->SetTarget();  // a jump without the component only sets the state
        EXPECT_TRUE(t->isShow);
        EXPECT_EQ(g->GetComponent<CanvasGroup>() != nullptr, group != nullptr);  // none is added
        EXPECT_EQ(tw.log().Count(LogLevel::Warning) + tw.log().Count(LogLevel::Error), 0u);
        Destroy(g);
        tw.Step();
    }
}

TEST_F(PanelTweenTest, TheGradientKindWalksAlongTheGradientAndColoursTheGraphic) {
    UITween* t = Make<UITween>("Glow", [](UITween& t) {
        t.tweenType = UITween::UITweenType::uiColorGradient;
        // White to black, so the red part is 1 minus the position: 0.5 half-way, and 0.75 at the
        // hide position 0.25.
        t.colorGradient.SetKeys({{Color::white(), 0.0f}, {Color::black(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        t.showStartColorGradient = 0.0f;
        t.showTargetColorGradient = 1.0f;
        t.hideColorGradient = 0.25f;
    });
    Image* image = t->gameObject()->GetComponent<Image>();
    t->Show();
    Run(0.25);
    EXPECT_FLOAT_EQ(t->currentGradient, 0.5f);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4);
    t->SetHide();  // stops the run and jumps to the hide position
    // Half a second more would let the old show overwrite the jump if SetHide had not stopped it.
    Run(0.5);
    EXPECT_FLOAT_EQ(t->currentGradient, 0.25f);
    EXPECT_NEAR(image->color.r, 0.75f, 1e-4);
    EXPECT_FALSE(t->isTweening);
}

TEST_F(PanelTweenTest, ComponentFormsSkipUnsetEntriesAndReportAMissingOne) {
    UITween* a = MakeMover("A");
    UITween* b = MakeMover("B");
    UITween::List list{a, nullptr, b};
    UITween::SetTweenTarget(list);
    EXPECT_TRUE(a->isShow && b->isShow);
    UITween::ShowTween(list, false);  // both already shown: skipped
    EXPECT_FALSE(a->isTweening || b->isTweening);
    // The second argument picks shown or hidden and the last picks a jump over a tween. This call
    // animates the hide; the next one jumps to x 20 and ends the running hide.
    UITween::ToggleToState(list, false, false, false);
    EXPECT_TRUE(a->isHide && a->isTweening && b->isHide);
    UITween::ToggleToState(list, true, false, true);
    EXPECT_TRUE(a->isShow && !a->isTweening);
    EXPECT_FLOAT_EQ(X(a), 20);

    // An empty name and a name nobody has are passed over silently, which the error count of 0
    // below confirms, whereas a single null item logs an error.
    UITween::SetTweenHide(std::vector<std::string>{"A", "", "Nobody", "B"});
    EXPECT_TRUE(a->isHide && b->isHide);
    UITween::ToggleToState("B", true, false, false);
    EXPECT_TRUE(b->isShow && b->isTweening);
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0u);

    UITween::ShowTween(static_cast<UITween*>(nullptr), true);
    UITween::SetTweenHide(static_cast<UITween*>(nullptr));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Target Item is null. --> "));
}

TEST_F(PanelTweenTest, RecordingLooksTakesThePropertysPresentValue) {
    UITween* t = MakeMover("Authoring");
    // Differs from all three looks, so a match in hidePosition can only have come from the element
    // itself.
    t->GetRectTrandform()->SetAnchoredPosition3D({3, 4, 5});
    t->UpdateHideValue();
    EXPECT_EQ(t->hidePosition, (Vector3{3, 4, 5}));
    EXPECT_EQ(t->showStartPosition, (Vector3{10, 0, 0}));

    t->tweenType = UITween::UITweenType::CanvasGroupAlpha;
    t->UpdateTargetValue();  // adds the canvas group it reads from
    ASSERT_NE(t->gameObject()->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(t->showTargetAlpha, 1.0f);
}

}  // namespace
