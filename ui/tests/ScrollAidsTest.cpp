// Scroll-view aids: "load more" on a held over-scroll, the fading bar, layout arithmetic, the log
// view and the finger-sized scroll bar handle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Tests build their view through MakeView and then drive the aids by hand: they place the content
// or the handle copy directly, let time pass with Run or tw.Step, and read the result.
class ScrollAidsTest : public uitest::UiTest {
protected:
    // The time scale is static state, and several tests set it to 0. Putting it back here, after
    // pass or failure alike, keeps a paused clock from reaching the next test.
    ~ScrollAidsTest() override { TimeManager::SetScale(1.0f); }

    // Gives null for an object whose transform is not a RectTransform. Callers use the result
    // unchecked, so pass only objects made as UI objects.
    static RectTransform* Rect(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

    // A vertical view 300 high over content anchored and pivoted at its top.
    ScrollRect* MakeView(float contentHeight) {
        view = MakeUiObject("List");
        Rect(view)->SetSizeDelta(Vector2(200, 300));
        content = MakeUiObject("Content", view);
        // The x anchors 0 and 1 stretch the content across the view, so a width delta of 0 means
        // the view's own 200. Both y anchors are 1, which makes the y delta the height itself.
        Rect(content)->SetAnchorMin(Vector2(0, 1));
        Rect(content)->SetAnchorMax(Vector2(1, 1));
        Rect(content)->SetPivot(Vector2(0.5f, 1));
        Rect(content)->SetSizeDelta(Vector2(0, contentHeight));
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = Rect(content);
        scroll->horizontal = false;
        // Nothing may move the content but the test. An elastic or clamped view would pull it back
        // into range and end the over-scroll before the hold time is up, and inertia could let it
        // drift.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        content->SetActive(true);
        view->SetActive(true);
        return scroll;
    }

    // Set anew by each MakeView call, so they refer to the latest view only. A test that builds
    // several views destroys the old one before the next call.
    GameObject* view = nullptr;
    GameObject* content = nullptr;
};

// With a 300 high view over 1000 of content the range is 0 to 700, so 712 is 12 past the end and
// 708 only 8. The cases thus place the pull threshold between 8 and 12 units and the hold time
// between 0.4 and 0.6 seconds, without naming either value.
TEST_F(ScrollAidsTest, AHeldPullPastTheEndAsksForMoreOncePerPull) {
    struct Case {
        const char* name;
        float contentHeight;
        float pulledTo;  // the content's y
        double heldFor;
        int events;
    };
    const std::vector<Case> cases = {
        {"12 past the bottom, 0.6 s", 1000, 712, 0.6, 1},
        {"held much longer", 1000, 712, 3.0, 1},
        {"only 8 past", 1000, 708, 2.0, 0},
        {"12 past the top", 1000, -12, 2.0, 0},
        {"not held long enough", 1000, 712, 0.4, 0},
        // Shorter than the view: one allowed position (-50 here), pulls beyond it count.
        {"short content: any pull beyond its one position", 200, -38, 0.6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeManager::SetScale(0.0f);  // the watch runs on real time
        MakeView(c.contentHeight);
        int events = 0;
        auto* adjust = view->AddComponent<ScrollRectAdjust>();
        adjust->FindReferences();
        adjust->requestMoreContensEvent.AddListener([&] { ++events; });
        Rect(content)->SetAnchoredPosition(Vector2(0, c.pulledTo));
        Run(c.heldFor);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(adjust->contentVerticalPositionRange,
                  ScrollRectAdjust::GetPositionRange(300, c.contentHeight, 1, 1, 1).range);
        // The event is latched by hasSendEvent: holding for 3 seconds still gives one event, and
        // only a return into range arms it again.
        if (c.events) {
            // Back in range, then pulled again: once more.
            const Vector2 range = ScrollRectAdjust::GetPositionRange(300, c.contentHeight, 1, 1, 1).range;
            // range.x is the lower end: 0 for the long content, -50 for the short one. Both lie
            // inside the range, so the same line serves every case.
            Rect(content)->SetAnchoredPosition(Vector2(0, range.x));
            // The component notices the return only when it is updated. Without this step the
            // content would go out and back unseen, and the latch would still be set.
            tw.Step();
            EXPECT_FALSE(adjust->hasSendEvent);
            Rect(content)->SetAnchoredPosition(Vector2(0, c.pulledTo));
            Run(c.heldFor);
            // The counter is not reset between the pulls, so 2 means one event for each.
            EXPECT_EQ(events, 2);
        }
        // The listener holds a reference to this iteration's local counter, so the view and its
        // component have to go before the counter does. The step lets the destruction take effect.
        Destroy(view);
        tw.Step();
    }
}

// The expected alpha equals the seconds left, capped at 1: after 4.0 s one second remains and the
// bar is opaque, after 4.5 s it reads 0.5, and after 5.0 s it reads 0.
TEST_F(ScrollAidsTest, TheBarFadesInTheFifthSecondAfterTheLastScrollAlsoWhilePaused) {
    TimeManager::SetScale(0.0f);
    MakeView(1000);
    GameObject* bar = MakeUiObject("Bar");
    auto* group = bar->AddComponent<CanvasGroup>();
    bar->SetActive(true);
    auto* adjust = view->AddComponent<ScrollRectAdjust>();
    adjust->autoHideScrollbarCanvasGroup = group;
    adjust->ResetAutoHideTimeLeft();
    Run(4.0);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Run(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 0.001f);
    Run(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // 0.7 serves as a marker: a component still writing its alpha would replace it during the next
    // second.
    group->alpha = 0.7f;  // at 0 nothing more is written
    Run(1.0);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
}

TEST_F(ScrollAidsTest, LayoutArithmetic) {
    // Four elements need 4 × 100 + 3 × 10 + 20 = 450 and fit into 500; a fifth would need 560.
    // Spacing counts only between elements, as in the 3 × 100 + 2 × 10 + 20 = 340 below.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 100, 10, 20), 4);
    // An element size and spacing of 0 must give 0, not a division by zero.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(500, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(3, 100, 10, 20), 340.0f);

    struct Position {
        int index, total, perLine;
        float value;
    };
    // Positions go by line, not by element. Index 8 with 4 per line is on the third of 5 lines,
    // which gives 3 / 5 = 0.6, and index 19 on the last gives 1. The first line is the exception:
    // it reads 0, not 0.2. An empty list or 0 per line also gives 0.
    for (Position p : {Position{0, 20, 4, 0.0f}, Position{19, 20, 4, 1.0f}, Position{8, 20, 4, 0.6f},
                       Position{3, 20, 4, 0.0f}, Position{0, 0, 4, 0.0f}, Position{5, 10, 0, 0.0f}}) {
        SCOPED_TRACE(p.index);
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(p.index, p.total, p.perLine), p.value);
    }

    // Content anchored and pivoted at the top of a vertical view: 0 … C − V.
    const ScrollRectAdjust::PositionRange top = ScrollRectAdjust::GetPositionRange(300, 1000, 1, 1, 1);
    EXPECT_EQ(top.range, Vector2(0, 700));
    const ScrollRectAdjust::PositionRange centred =
        ScrollRectAdjust::GetPositionRange(300, 1000, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(centred.range, Vector2(-350, 350));
    // Content shorter than the view has 300 − 200 = 100 to spare. Both ends of the range fall on
    // -50, which leaves 50 above and 50 below it.
    EXPECT_EQ(ScrollRectAdjust::GetPositionRange(300, 200, 1, 1, 1).range, Vector2(-50, -50));
}

TEST_F(ScrollAidsTest, ContentSizesOfGridsAndLists) {
    // A grid 500 wide, cells 100 by 80, spacing 10, in a vertical view: 4 per line, 3 lines.
    ScrollRect* scroll = MakeView(10);
    // MakeView stretches the content across the view. With both x anchors on one point, the 500
    // set below is the width itself rather than an addition to the view's 200.
    Rect(content)->SetAnchorMin(Vector2(0.5f, 1));
    Rect(content)->SetAnchorMax(Vector2(0.5f, 1));
    Rect(content)->SetSizeDelta(Vector2(500, 10));
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100, 80);
    grid->spacing = Vector2(10, 10);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, nullptr, scroll, 0),
                    300.0f);  // the view's height
    // The result is never less than the view's height, which hid the grid's own size above. In a
    // view 100 high it shows: 3 × 80 + 2 × 10 = 260.
    Rect(view)->SetSizeDelta(Vector2(200, 100));
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, nullptr, scroll, 0), 260.0f);
    // The call does more than calculate: it also writes the size into the content's rect.
    EXPECT_FLOAT_EQ(Rect(content)->rect().height, 260.0f);

    // A preset element sizes the cells and is written back into the grid.
    GameObject* presetObject = MakeUiObject("Preset");
    auto* preset = presetObject->AddComponent<LayoutElement>();
    preset->minWidth = 120;
    preset->minHeight = 50;
    // Cells of 120 with spacing 10 fit three times into 500, so 10 elements take 4 lines. The last
    // argument is added on top: 5 + 200 + 30 = 235.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, preset, scroll, 5),
                    5 + 50 * 4 + 10 * 3.0f);  // 3 per line
    EXPECT_EQ(grid->cellSize, Vector2(120, 50));

    // A list needs a preset; a view scrolling both ways has no one axis.
    GameObject* other = MakeUiObject("ListContent");
    auto* list = other->AddComponent<VerticalLayoutGroup>();
    list->spacing = 4;
    list->padding.top = 6;
    // This overload is given the axis directly and no scroll view, so no view height acts as a
    // minimum: 6 + 150 + 8 = 164.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, list, preset, ScrollRectAdjust::Axis::Vertical,
                                                         nullptr, 0, nullptr),
                    6 + 3 * 50 + 2 * 4.0f);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, list, nullptr, scroll, 0), 0.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "target layoutElementPreset is null.  "));
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, nullptr, preset, scroll, 0), 0.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "target layoutGroup is null.  "));
    scroll->horizontal = true;
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, list, preset, scroll, 0), 0.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "List-> Unknow scroll Direction "));
    // With both directions on, this still answers Horizontal, while CaculateLayoutSize refuses the
    // view with an error and 0. The answer alone doesn't tell a caller that the view has one axis.
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), ScrollRectAdjust::Axis::Horizontal);
}

TEST_F(ScrollAidsTest, TheLogViewWrapsAndColoursItsLines) {
    GameObject* g = MakeUiObject("Log");
    Rect(g)->SetSizeDelta(Vector2(100, 50));
    Text* text = g->AddComponent<Text>();
    text->fontSize = 10;
    auto* log = g->AddComponent<ScrollableText>();
    log->textCompoment = text;
    // {0} takes the colour's hex string and {1} the line. This short form replaces the component's
    // own, so that the expected strings can be put together by hand below.
    log->colorFormat = "[{0}]{1}";
    g->SetActive(true);
    tw.Step();
    // The limit comes from the width and the font size: 100 / 10 = 10 characters. The loop's cases
    // are cut to this number, so a different limit ends the test here.
    ASSERT_EQ(log->widthCharLimit, 10);
    EXPECT_EQ(log->heightLineCountLimit, 10);
    EXPECT_FLOAT_EQ(Rect(g)->rect().height, 100.0f);  // cleared at start: ten lines high

    struct Case {
        const char* name;
        std::string message;
        std::vector<std::string> lines;
    };
    // Continuation lines get four blanks in front that don't count towards the limit: the second
    // piece holds ten characters of text and is 14 long.
    const std::vector<Case> cases = {
        {"25 characters into 10", "abcdefghijklmnopqrstuvwxy", {"abcdefghij", "    klmnopqrst", "    uvwxy"}},
        {"empty lines add none, trailing blanks go", "a  \n\nb", {"a", "b"}},
        {"exactly the width", "0123456789", {"0123456789"}},
        {"nothing", "", {}},
    };
    size_t total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = text->text;
        log->Append(c.message, Color32(0, 255, 0, 255));
        std::vector<std::string> expected;
        std::string shown;
        for (const std::string& line : c.lines) {
            expected.push_back("[#00FF00FF]" + line);
            // Each line brings its own line break in front, even the first one after a clear, so
            // the shown text is extended and never rebuilt.
            shown += "\n[#00FF00FF]" + line;
        }
        // nowMessage holds just the lines of the latest Append and is empty after an empty
        // message, while messages keeps the lines of all calls.
        EXPECT_EQ(log->nowMessage, expected);
        total += c.lines.size();
        EXPECT_EQ(log->messages.size(), total);
        EXPECT_EQ(text->text, c.lines.empty() ? before : before + shown);
    }
    // The cases left 6 lines; ten more make 16. That passes the ten-line minimum, so the rect now
    // grows with the text, to 160.
    for (int i = 0; i < 10; ++i) log->Append("line");
    EXPECT_FLOAT_EQ(Rect(g)->rect().height, 10.0f * log->messages.size());
    EXPECT_EQ(ScrollableText::GetColorHexString(Color32(0, 255, 0, 255)), "#00FF00FF");

    // Too narrow for one character: one per line rather than never done.
    log->widthCharLimit = 0;
    log->Append("abc");
    EXPECT_EQ(log->nowMessage.size(), 3u);

    log->ClearMessage();
    EXPECT_TRUE(log->messages.empty());
    EXPECT_EQ(text->text, "");
    EXPECT_FLOAT_EQ(Rect(g)->rect().height, 100.0f);
}

TEST_F(ScrollAidsTest, TheHandleCopyFollowsTheBarAndDraggedPastAnEndStopsThere) {
    GameObject* barObject = MakeUiObject("Bar");
    Rect(barObject)->SetSizeDelta(Vector2(20, 200));
    GameObject* area = MakeUiObject("Sliding Area", barObject);
    GameObject* handle = MakeUiObject("Handle", area);
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->handleRect = Rect(handle);
    // With BottomToTop the value 0 is at the lower end and 1 at the upper, which fixes the signs
    // of the positions checked below.
    bar->SetDirection(Scrollbar::Direction::BottomToTop, false);
    bar->SetSize(0.25f);
    auto* adjust = barObject->AddComponent<ScrollbarAdjust>();
    adjust->FindReferences();
    adjust->expandScrollBarAreaValue = 3;
    for (GameObject* o : {barObject, area, handle}) o->SetActive(true);
    tw.Step();

    ASSERT_TRUE(adjust->targetCloneHandle);
    ASSERT_TRUE(adjust->expandArea);
    EXPECT_EQ(adjust->expandArea->gameObject()->name, "ExpandScrollArea");
    // The bar's width of 20 times the expand value of 3. Only the width grows; the copy's height
    // stays the bar's 0.25 × 200 = 50.
    EXPECT_EQ(adjust->expandArea->rect().width, 60.0f);
    // The original handle stays in place for the bar but is no longer drawn. The copy's image
    // takes over as the bar's target graphic.
    EXPECT_FALSE(handle->GetComponent<Image>()->enabled());
    EXPECT_EQ(bar->targetGraphic.get(), adjust->targetCloneHandle->gameObject()->GetComponent<Image>());
    EXPECT_EQ(adjust->targetCloneHandle->rect().height, 50.0f);

    bar->SetValue(1.0f);
    tw.Step();
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition().y, 75.0f);  // (1 − 0.5) × 0.75 × 200

    // Held and dragged far beyond either end: the copy stops at the end, the value reads 0 or 1.
    PointerEventData e;
    // Until now the bar's value placed the copy. While the pointer is down it works the other way
    // round: the copy's position sets the value.
    adjust->OnPointerDown(e);
    for (float y : {-5000.0f, 5000.0f}) {
        SCOPED_TRACE(y);
        adjust->targetCloneHandle->SetAnchoredPosition(Vector2(0, y));
        adjust->ClampHandle();
        tw.Step();
        // The copy is 50 high in a 200 high bar, so its centre can move 75 either way from the
        // middle. -75 reads as value 0, 75 as value 1.
        EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition().y, y < 0 ? -75.0f : 75.0f);
        EXPECT_FLOAT_EQ(bar->value(), y < 0 ? 0.0f : 1.0f);
    }
    adjust->OnPointerUp(e);
    EXPECT_FALSE(adjust->drag);

    // Its bar gone, the component switches itself off.
    adjust->targetCloneHandle = nullptr;
    tw.Step();
    EXPECT_FALSE(adjust->enabled());
}

}  // namespace
