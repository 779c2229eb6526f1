/*
 * Drives a vertical scroll view with scripted mouse input and reads the result from the content's
 * anchored y. The fixture builds the view, then each test queues input and steps the world so that
 * the input is played frame by frame. Dragging, coasting, the elastic and clamped ends and the
 * link to a scrollbar all meet in that one y value, which is 0 at the top and 800 at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// A 300 x 200 vertical view at (100, 100) over 1000 px of content hanging from its top.
class ScrollRectTest : public UiTest {
protected:
    // The content is anchored and pivoted at the view's top edge, so a positive y moves it up and
    // shows what lies further down. Its bottom end is reached at 1000 - 200 = 800. A width delta
    // of 0 keeps it as wide as the view.
    ScrollRectTest() {
        RectTransform* view = MakeBox("view", canvas->transform(), 100, 100, 300, 200);
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        content = MakeRect("content", view);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }

    float y() const { return content->anchoredPosition().y; }

    // These initialisers run before the constructor body, which needs the canvas as a parent, and
    // after the base class has built tw.
    Canvas* canvas = MakeCanvas();
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndItCoastsToAStopAfterwards) {
    // Five frames of 40 px up; the first one passes the drag threshold and starts the drag there.
    input.MouseDrag({{250, 150}, {250, 350}}, 5);
    tw.Step(6);
    // The first 40 px only start the drag, so the content follows the other four moves: 4 * 40 =
    // 160.
    EXPECT_FLOAT_EQ(y(), 160);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";

    tw.Step();  // released
    EXPECT_FALSE(scroll->isDragging());
    float released = y();
    float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0);
    tw.Step(10);
    EXPECT_GT(y(), released) << "keeps moving after the release";
    EXPECT_LT(scroll->velocity().y, speed) << "and slows down";

    tw.StepSeconds(5);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = y();
    tw.Step(5);
    EXPECT_EQ(y(), rest);
    EXPECT_LE(rest, 800) << "never past the bottom end";
}

TEST_F(ScrollRectTest, PulledPastTheTopItGivesWayLessThanThePointerAndSpringsBack) {
    // Without inertia the movement after the release comes from the spring alone.
    scroll->inertia = false;
    input.SetMousePosition({250, 280});
    input.PressMouse(0, 1);
    for (int i = 0; i < 6; ++i) input.SetMousePosition({250, 260.0f - 30 * i}, 2 + i);  // 150 px down past the top
    input.ReleaseMouse(0, 8);
    tw.Step(8);
    EXPECT_LT(y(), -10);
    EXPECT_GT(y(), -130) << "the elastic end resists";
    tw.StepSeconds(1);
    EXPECT_NEAR(y(), 0, 0.5);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    input.MouseDrag({{250, 280}, {250, 100}}, 6);
    tw.Step(8);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbarFollowTheContent) {
    RectTransform* barRect = MakeBox("bar", canvas->transform(), 400, 100, 20, 200);
    RectTransform* handle = MakeRect("handle", barRect);
    handle->SetSizeDelta({0, 0});
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->SetDirection(Scrollbar::Direction::BottomToTop, false);
    scroll->verticalScrollbar = bar;
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);  // picks the bar up

    tw.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    // The view shows 200 of 1000 px, so the handle takes a fifth of the bar.
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 800);
    tw.Step();
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 0.2f);

    // Half of the 800 px range is 400. No step is needed: the bar's change reaches the content
    // within the call.
    bar->SetValue(0.5f);  // the bar moves the content back
    EXPECT_FLOAT_EQ(y(), 400);
}

}  // namespace
