// The two named tweens keep separate registries, differ in whether a name operation skips
// components already in the wanted state, and each has its own pointer trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/UITBtnTrigger.h"
#include "ui/UITween.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"

using namespace engine;
using PanelTween = Norvik::Widget::UITween;

namespace {

// Gives a screen tween and a panel tween the same name and checks that calls on one class leave
// the other alone. Both are built as scalers, with 0 as the hidden scale and 1 as the shown one,
// so the scale alone tells which state a component was put in. The tests reach them in three ways:
// static calls by name, a trigger's Trigger method, and pointer events sent to a button. The
// registries are static per class, so a component that is still alive takes part in every later
// call with its name.
class TweenRegistriesTest : public uitest::UiTest {
protected:
    // Works for both classes because they share these field names and each has a nested
    // UITweenType. The settings go through the callback because Make runs it while the object is
    // inactive.
    template <class T>
    T* MakeScaler(const std::string& name) {
        return Make<T>(name, [&](T& t) {
            t.tweenName = name;
            t.tweenType = T::UITweenType::uiScale;
            t.showStartScale = {0, 0, 0};
            t.showTargetScale = {1, 1, 1};
            t.hideScale = {0, 0, 0};
        });
    }
    // One axis is enough, since the scales used here are the same on all three.
    static float ScaleOf(const Component* c) { return c->transform()->localScale().x; }
};

TEST_F(TweenRegistriesTest, ANameRegisteredWithOneTweenClassIsNeverReachedThroughTheOther) {
    UITween* screen = MakeScaler<UITween>("Pause");
    PanelTween* panel = MakeScaler<PanelTween>("Pause");
    // 0.5 is neither the hidden nor the shown scale, so a tween reached by mistake would visibly
    // move to 0 or 1.
    screen->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});

    // Jumps to the shown scale within the call; no frame runs before the checks.
    UITween::SetTweenTarget("Pause");
    EXPECT_FLOAT_EQ(ScaleOf(screen), 1);
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0.5f);
    PanelTween::SetTweenHide("Pause");
    EXPECT_FLOAT_EQ(ScaleOf(panel), 0);
    EXPECT_FLOAT_EQ(ScaleOf(screen), 1);

    UITween::ShowTween("Pause");
    EXPECT_FALSE(panel->isShow);
    // No time has passed since ShowTween, so the screen tween is still on its way.
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    EXPECT_FALSE(PanelTween::GetIsTweening("Pause"));
    EXPECT_EQ(UITween::totalTweenList().size(), 1u);
    EXPECT_EQ(PanelTween::totalTweenList().size(), 1u);

    // Each trigger addresses only its own class.
    auto* screenButton = GameObject::Create("ScreenButton")->AddComponent<UITBtnTrigger>();
    auto* panelButton = GameObject::Create("PanelButton")->AddComponent<Norvik::Widget::UITBtnTrigger>();
    screenButton->ids = {"Pause"};
    panelButton->ids = {"Pause"};
    // Turns this trigger into one that hides. The panel trigger keeps its default, which shows, so
    // the two presses have opposite effects.
    screenButton->useShow = false;
    screenButton->Trigger();
    EXPECT_TRUE(screen->isHide);
    EXPECT_FALSE(panel->isShow);
    panelButton->Trigger();
    EXPECT_TRUE(panel->isShow);
    EXPECT_TRUE(screen->isHide);
}

TEST_F(TweenRegistriesTest, NameOperationsReplayOrSkipComponentsAlreadyShown) {
    struct Case {
        const char* label;
        // A factory instead of a ready component, so that only one tween named Cover exists at a
        // time.
        std::function<Component*()> make;
        std::function<void()> showByName;
        bool replays;
    };
    const std::vector<Case> cases = {
        {"screen tween", [this] { return MakeScaler<UITween>("Cover"); }, [] { UITween::ShowTween("Cover"); }, true},
        {"panel tween, state ignored", [this] { return MakeScaler<PanelTween>("Cover"); },
         [] { PanelTween::ShowTween("Cover", true); }, true},
        {"panel tween, state kept", [this] { return MakeScaler<PanelTween>("Cover"); },
         [] { PanelTween::ShowTween("Cover", false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Component* tween = c.make();
        c.showByName();
        // Lets the first show finish, so that the second call meets a component already at its
        // shown scale.
        Run(1);
        ASSERT_FLOAT_EQ(ScaleOf(tween), 1);
        // The scale is read before another frame runs, so a replay is caught at 0 and a skip at 1.
        c.showByName();
        EXPECT_FLOAT_EQ(ScaleOf(tween), c.replays ? 0 : 1);  // a replay starts from the show start
        Run(1);
        EXPECT_FLOAT_EQ(ScaleOf(tween), 1);
        // The next case uses the same name. This tween has to be gone by then, or the name call
        // would reach it too.
        Destroy(tween->gameObject());
        tw.Step();
    }
}

TEST_F(TweenRegistriesTest, TriggersFireOnTheirOwnPointerEventOnly) {
    enum class Pointer { Click, Up, Down };
    struct Case {
        int type;  // OnClick 0, OnUp 1, OnDown 2
        Pointer event;
        bool fires;
    };
    const std::vector<Case> cases = {
        {0, Pointer::Click, true}, {0, Pointer::Down, false}, {1, Pointer::Up, true},
        {1, Pointer::Click, false}, {2, Pointer::Down, true}, {2, Pointer::Up, false}, {2, Pointer::Click, false},
    };
    UITween* screen = MakeScaler<UITween>("Setting");
    PanelTween* panel = MakeScaler<PanelTween>("Setting");
    // Both triggers sit on one object, so each event below is offered to both of them.
    GameObject* button = GameObject::Create("Button");
    auto* screenTrigger = button->AddComponent<UITBtnTrigger>();
    auto* panelTrigger = button->AddComponent<Norvik::Widget::UITBtnTrigger>();
    // The empty name comes first to show that it does not keep the trigger from reaching the next
    // one.
    screenTrigger->ids = {"", "Setting"};
    panelTrigger->ids = {"Setting"};
    for (const Case& c : cases) {
        // Type and event become two digits: 21 is the OnDown type receiving Up.
        SCOPED_TRACE(c.type * 10 + static_cast<int>(c.event));
        screenTrigger->type = static_cast<UITBtnTrigger::UITweenButtonEventType>(c.type);
        panelTrigger->type = static_cast<Norvik::Widget::UITBtnTrigger::UITweenButtonEventType>(c.type);
        // Both tweens start each case hidden, so isShow can only be set by the event that follows.
        screen->SetHide();
        panel->SetHide();
        PointerEventData press;
        switch (c.event) {
            case Pointer::Click:
                ExecuteEvents::Execute<IPointerClickHandler>(button, [&](IPointerClickHandler& h) { h.OnPointerClick(press); });
                break;
            case Pointer::Up:
                ExecuteEvents::Execute<IPointerUpHandler>(button, [&](IPointerUpHandler& h) { h.OnPointerUp(press); });
                break;
            case Pointer::Down:
                ExecuteEvents::Execute<IPointerDownHandler>(button, [&](IPointerDownHandler& h) { h.OnPointerDown(press); });
                break;
        }
        EXPECT_EQ(screen->isShow, c.fires);
        EXPECT_EQ(panel->isShow, c.fires);
    }
    // The default list holds one empty name: nothing happens.
    auto* fresh = GameObject::Create("Fresh")->AddComponent<Norvik::Widget::UITBtnTrigger>();
    // The tween named Setting is hidden first, so a trigger that showed it in spite of its empty
    // name would be noticed.
    screen->SetHide();
    fresh->Trigger();
    EXPECT_EQ(fresh->ids, std::vector<std::string>{""});
    EXPECT_TRUE(screen->isHide);
}

}  // namespace
