// Lists that move by themselves while nobody touches the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/TimeManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "services/promotion/lists/PromotScrollListPageSelect.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Fixture for lists that move by themselves. MakePaged fills pager and pagesSeen; the vertical
// list test builds its own scene and uses neither.
class IdleAutoScrollTest : public uitest::UiTest {
protected:
    // The scale is global and the pause test leaves it at 0; without this reset later tests would
    // start with game time frozen.
    ~IdleAutoScrollTest() override { TimeManager::SetScale(1.0f); }

    static RectTransform* Rect(GameObject* g) { return dynamic_cast<RectTransform*>(g->transform()); }

    EmptyTouchAutoActionDeal* MakePaged(int pages, EmptyTouchAutoActionDeal::LoopType loop, int direction = 1,
                                        int startPage = 0) {
        GameObject* root = MakeUiObject("MoreGames");
        GameObject* list = MakeUiObject("GameList", root);
        pager = list->AddComponent<PromotScrollListPageSelect>();
        pager->SetMaxPageValue(pages);
        pager->SetAndClampNowPageIndex(startPage);
        pager->Init();  // the selector announces its page once at first use; only the steps count here
        // The lambda reads the pager member when the event fires, so an older list must be
        // destroyed before MakePaged runs again.
        pager->pageChangeEvent.AddListener([this] { pagesSeen.push_back(pager->nowPage()); });
        auto* idle = root->AddComponent<EmptyTouchAutoActionDeal>();
        idle->FindReferences();
        idle->moveLoopType = loop;
        idle->moveDirection = direction;
        list->SetActive(true);
        root->SetActive(true);
        return idle;
    }

    PromotScrollListPageSelect* pager = nullptr;
    std::vector<int> pagesSeen;
};

TEST_F(IdleAutoScrollTest, PagesTurnAfterTwoIdleSecondsThenEverySecond) {
    using Loop = EmptyTouchAutoActionDeal::LoopType;
    struct Case {
        const char* name;
        int pages;
        Loop loop;
        int direction;
        int startPage;
        // Expected page after each step, one entry per event. The event also fires on a step that
        // cannot move, so a single page gives 0, 0, 0.
        std::vector<int> pages_;
    };
    const std::vector<Case> cases = {
        {"restart", 5, Loop::Restart, 1, 0, {1, 2, 3, 4, 0, 1}},
        {"yoyo", 5, Loop::Yoyo, 1, 0, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
        {"backwards from the first page jumps to the last", 5, Loop::Restart, -1, 0, {4, 3, 2}},
        {"one page never moves", 1, Loop::Restart, 1, 0, {0, 0, 0}},
        {"one page, yoyo", 1, Loop::Yoyo, 1, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakePaged(c.pages, c.loop, c.direction, c.startPage);
        pagesSeen.clear();
        // The countdown must drop below 0: 33 frames of 1/16 s for 2 s, then 17 for each second.
        tw.Step(32, kFrame);
        // 32 frames are exactly 2 s: the countdown stands at 0, not yet below it.
        EXPECT_TRUE(pagesSeen.empty());
        // The 1 is the 33rd frame, which brings the first step; each further page costs 17. Six
        // expected pages take 1 + 17 * 5 = 86 frames.
        tw.Step(1 + 17 * static_cast<int>(c.pages_.size() - 1), kFrame);
        EXPECT_EQ(pagesSeen, c.pages_);
        Destroy(pager->transform()->parent()->gameObject());
        tw.Step();
    }
}

TEST_F(IdleAutoScrollTest, ATouchHoldsTheClockAndTheNextStepComesTwoSecondsAfterItLifts) {
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    MakePaged(5, EmptyTouchAutoActionDeal::LoopType::Restart);
    // 2.5 s is 40 frames: past the first step in frame 33, short of the second in frame 50.
    Run(2.5);
    ASSERT_EQ(pagesSeen.size(), 1u);
    const int finger = input.TouchDown(Vector2(10, 10));
    Run(5.0);
    EXPECT_EQ(pagesSeen.size(), 1u);
    input.TouchUp(finger);
    // 31 frames after the lift are too few; 3 more make 34 and pass the 33rd, where the step
    // comes. The full two seconds count again, not what was left before the touch.
    Run(2.0 - kFrame);
    EXPECT_EQ(pagesSeen.size(), 1u);
    Run(3 * kFrame);
    EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2}));

    // Without a touch screen a held mouse button counts as a finger.
    input.PressMouse(0);
    Run(3.0);
    EXPECT_EQ(pagesSeen.size(), 2u);
    input.ReleaseMouse(0);
    Run(2.0 + 3 * kFrame);
    EXPECT_EQ(pagesSeen.size(), 3u);
}

TEST_F(IdleAutoScrollTest, KeepsMovingWhileThePauseHoldsGameTimeOnlyWhenItIgnoresTheTimeScale) {
    TimeManager::SetScale(0.0f);
    EmptyTouchAutoActionDeal* idle = MakePaged(5, EmptyTouchAutoActionDeal::LoopType::Restart);
    // 33 frames for the first step and 17 for the second, with game time at a standstill.
    // MakePaged does not set ignoreTimeScale, so this relies on its default.
    tw.Step(33 + 17, kFrame);
    EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2}));
    idle->ignoreTimeScale = false;
    Run(5.0);
    EXPECT_EQ(pagesSeen.size(), 2u);

    GameObject* readout = MakeUiObject("Readout");
    idle->testInfo = readout->AddComponent<Text>();
    idle->detectTouchDelay = 1.5f;
    tw.Step();
    // The root's name heads the text and 1.5 is the detectTouchDelay just set. nextTimeLeft was
    // refilled to the interval of 1 at the second step and has not dropped since.
    EXPECT_EQ(idle->testInfo->text,
              "MoreGames -> TouchDelay 1.5 -> DelayLeft 0.0 -> AfterPointUp 2\n-> actionInterval 1 -> nextTimeLeft "
              "1.0, Count1 0");  // game time stands still
}

TEST_F(IdleAutoScrollTest, AVerticalListGlidesOneElementAlongItsAxisAndStartsOverAtTheEnd) {
    GameObject* root = MakeUiObject("Panel");
    GameObject* view = MakeUiObject("View", root);
    Rect(view)->SetSizeDelta(Vector2(200, 300));
    GameObject* content = MakeUiObject("Content", view);
    Rect(content)->SetAnchorMin(Vector2(0, 1));
    Rect(content)->SetAnchorMax(Vector2(1, 1));
    Rect(content)->SetPivot(Vector2(0.5f, 1));
    Rect(content)->SetSizeDelta(Vector2(0, 400));
    // The x of 7 is there to be kept: a vertical glide that wrote both coordinates would lose it.
    Rect(content)->SetAnchoredPosition(Vector2(7, 0));
    content->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    GameObject* first = MakeUiObject("Card", content);
    first->AddComponent<LayoutElement>()->minHeight = 40;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    auto* idle = root->AddComponent<EmptyTouchAutoActionDeal>();
    idle->FindReferences();
    for (GameObject* g : {root, view, content, first}) g->SetActive(true);
    EXPECT_EQ(idle->scrollRect.get(), scroll);
    EXPECT_EQ(idle->scrollAxis, ScrollRectAdjust::Axis::Vertical);
    // Card height 40 plus spacing 10: one step moves by one element and its gap.
    EXPECT_EQ(idle->elementOffset, 50);

    // Range 0 … 100: two steps to the end, then back to the start.
    std::vector<float> ys;
    // Each entry is the height a step starts from, as the glide has not moved yet when the event
    // fires. Steps in frames 33, 50, 67 and 84 find 0, 50, 100 and, after the return, 0 again.
    idle->addtionActionAfterAutoAction.AddListener(
        [&] { ys.push_back(Rect(content)->anchoredPosition().y); });
    Run(2.0 + kFrame);
    // Content height 400 less view height 300 leaves 100 to travel.
    EXPECT_EQ(idle->contentPositionRange, Vector2(0, 100));
    Run(0.5 + kFrame);
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 50.0f);  // a 0.5 s glide
    Run(2.75);
    EXPECT_EQ(ys, (std::vector<float>{0, 50, 100, 0}));
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().x, 7.0f);

    // A step while the last glide runs completes that glide first.
    ASSERT_LT(Rect(content)->anchoredPosition().y, 50.0f);
    // Frame 86 lies just inside the glide from 0 to 50. Completing it first keeps the list on
    // whole elements: the new step starts at 50 and ends at 100, not somewhere between.
    idle->TriggerAutoAction();
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 50.0f);
    Run(0.5 + kFrame);
    EXPECT_FLOAT_EQ(Rect(content)->anchoredPosition().y, 100.0f);
}

}  // namespace
