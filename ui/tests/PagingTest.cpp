// Paged strips dragged by the finger and the dots that mark their page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/paging/PagePoint1.h"
#include "ui/paging/SelectType1.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Fixture for strips and dots. MakeStrip points rect at the strip it has just made, so a test that
// loops over cases reads the current one.
class PagingTest : public uitest::UiTest {
protected:
    // The width is global; a later test would otherwise convert finger movement with the width
    // left here.
    ~PagingTest() override { Screen::width = 1280; }

    SelectType1* MakeStrip(int screenWidth = 800, bool fixLimit = false) {
        Screen::width = screenWidth;
        GameObject* strip = MakeUiObject("Strip");
        strip->SetActive(true);
        rect = dynamic_cast<RectTransform*>(strip->transform());
        return Make<SelectType1>("Pages", [&](SelectType1& s) {
            s.rectTransfrom = rect;
            s.fixLimit = fixLimit;
        });
    }
    // A press, drag events with these finger movements, then the end of the drag.
    void Swipe(SelectType1* s, const std::vector<float>& moves) {
        // One event object serves the whole gesture, so the end of the drag still carries the last
        // movement and has dragging set.
        PointerEventData e;
        s->OnPointerDown(e);
        for (float dx : moves) {
            e.delta = Vector2(dx, 0);
            e.dragging = true;
            s->OnDrag(e);
        }
        s->OnEndDrag(e);
        s->OnPointerUp(e);
    }
    RectTransform* rect = nullptr;
};

TEST_F(PagingTest, FingerMovementScalesWithTheScreenWidth) {
    struct Case {
        int width;
        float unitsPerPixel;
    };
    // 800 * 3 and 1600 * 1.5 both give 2400: a swipe across the same share of the screen moves the
    // strip equally far. A width of 0 must not become a divisor.
    for (Case c : {Case{800, 3.0f}, Case{1600, 1.5f}, Case{0, 3.0f} /* no width yet: no conversion */}) {
        SCOPED_TRACE(c.width);
        SelectType1* s = MakeStrip(c.width);
        PointerEventData e;
        e.delta = Vector2(-10, 0);
        e.dragging = true;
        s->OnDrag(e);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -10 * c.unitsPerPixel);
        EXPECT_TRUE(s->draging);
    }
}

TEST_F(PagingTest, ADragSettlesOnAPageAndAFlickWithinAPageTurnsOne) {
    struct Case {
        const char* name;
        int startPage;
        std::vector<float> moves;  // finger pixels per drag event, 3 strip units each
        int page;
    };
    // A page is 1280 units wide, so half is 640. 210 pixels make 630 units and fall back to page
    // 0; 410 make 1230 and reach page 1. The flick back from page 2 covers just 210 units, yet its
    // quick last move turns the page. Beyond either end there is no page to turn to.
    const std::vector<Case> cases = {
        {"just under half a page, let go slowly", 0, {-100, -100, -10}, 0},
        {"the same with a quick last move", 0, {-100, -100, -60}, 1},
        {"past half a page", 0, {-100, -100, -100, -100, -10}, 1},
        {"flick back from the first page", 0, {10, 60}, 0},
        {"flick on from the last page", 4, {-10, -60}, 4},
        {"flick back a page", 2, {10, 60}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectType1* s = MakeStrip();
        // Setting nowPage only names the goal; the strip moves there in the frames that follow,
        // and a swipe before that would start from the wrong place.
        s->nowPage = c.startPage;
        Run(3.0);  // glide to the start page
        Swipe(s, c.moves);
        EXPECT_EQ(s->nowPage, c.page);
        EXPECT_FALSE(s->draging);
        Run(3.0);
        EXPECT_NEAR(rect->anchoredPosition().x, -1280.0f * c.page, 1.0f);
    }
}

TEST_F(PagingTest, FixLimitKeepsTheStripBetweenTheFirstAndTheLastPage) {
    SelectType1* s = MakeStrip(800, true);
    // 200 pixels would carry the strip 600 units past the first page. No frame runs before the
    // check, so the limit must hold in the drag itself and cannot be left to the later glide.
    Swipe(s, {100, 100});
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    // 4000 pixels would put the strip at -12000 units; it stops at 4 * -1280 = -5120.
    Swipe(s, std::vector<float>(20, -200));
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -1280.0f * 4);
    EXPECT_EQ(s->nowPage, 4);
}

TEST_F(PagingTest, TheStripGlidesOnGameTimeAndTheDotsWaitForIt) {
    TimeManager::SetScale(0.0f);
    SelectType1* s = MakeStrip();
    auto* dots = Make<PagePoint1>("Dots", [&](PagePoint1& d) { d.selector = s; });
    s->nowPage = 2;
    Run(1.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_TRUE(dots->points.empty());
    TimeManager::SetScale(1.0f);
    // 0.2 s of game time is enough for the dots to appear. The strip is on its way from 0 to
    // -2560, so the check asks for clear movement and not for an exact place.
    Run(0.2);
    EXPECT_EQ(dots->points.size(), 5u);
    EXPECT_LT(rect->anchoredPosition().x, -100.0f);
}

TEST_F(PagingTest, OneDotPerPageAndTheCurrentOneChosen) {
    auto chosen = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    struct Case {
        const char* name;
        int pages;
        int page;
        int chosenDot;
    };
    const std::vector<Case> cases = {
        {"first", 5, 0, 0},
        {"middle", 5, 2, 2},
        {"last", 5, 4, 4},
        {"one page", 1, 0, 0},
        // Pages set from outside beyond the dots mark the nearest end.
        {"beyond the last", 5, 7, 4},
        {"before the first", 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* model = Make<PageSelect>("Model", [&](PageSelect& p) { p.maxPage = c.pages; });
        auto* dots = Make<PagePoint1>("Dots", [&](PagePoint1& d) {
            d.selector = model;
            d.choosePoint = chosen;
            d.noChoosePoint = other;
            d.xDistance = 20;
            d.positionOffset = Vector2(5, 1);
        });
        Run(0.125 + kFrame);
        ASSERT_EQ(dots->points.size(), static_cast<size_t>(c.pages));
        // Set after the dots exist, so the mark must follow a later change of page. Page 7 of 5
        // marks dot 4, and page -1 marks dot 0.
        model->nowPage = c.page;
        tw.Step();
        for (int i = 0; i < c.pages; ++i) {
            Image* dot = dots->points[i].get();
            EXPECT_EQ(dot->gameObject()->name, "point" + std::to_string(i));
            EXPECT_EQ(dot->transform()->parent(), dots->transform());
            // Positions count from the offset: dot 2 lies at 5 + 20 * 2 = 45, with y at 1.
            EXPECT_EQ(dynamic_cast<RectTransform*>(dot->transform())->anchoredPosition(),
                      Vector2(5 + 20.0f * i, 1));
            EXPECT_EQ(dot->sprite, i == c.chosenDot ? chosen : other);
        }
        // Later page counts change nothing until the dots are made again.
        model->maxPage = c.pages + 1;
        tw.Step();
        EXPECT_EQ(dots->points.size(), static_cast<size_t>(c.pages));
        dots->Creat();
        tw.Step();
        // Making the dots again replaces the old ones: 5 become 6, not 11.
        EXPECT_EQ(dots->points.size(), static_cast<size_t>(c.pages + 1));
        Destroy(model->gameObject());
        Destroy(dots->gameObject());
        tw.Step();
    }
}

}  // namespace
