// Game lists, the more-games window's tabs, the page selector and its dots, without a server:
// games are handed to the lists directly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "services/promotion/lists/PromotMoregames.h"
#include "services/promotion/lists/PromotScrollList.h"
#include "services/promotion/lists/PromotScrollListPagePoint.h"
#include "services/promotion/lists/PromotScrollListPageSelect.h"
#include "services/promotion/tests/PromotViewSupport.h"

namespace {

using namespace PromotSystem;
using namespace promot_test;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Base of the list, tab and pager tests. Googletest makes a new fixture for each test, so every
// test gets its own world and builds its objects in it.
class PromotLists : public ::testing::Test {
protected:
    PromotLists() { RegisterAllTypes(); }

    // Makes n games numbered upward from `from`. Games(5, 8) gives g8 to g12 and so continues the
    // page that Games(8) began.
    static PromotGameList Games(int n, int from = 0) {
        PromotGameList games;
        for (int i = from; i < from + n; ++i) {
            auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            g->game_id = "g" + std::to_string(i);
            g->name = "Game " + std::to_string(i);
            games.push_back(g);
        }
        return games;
    }
    static RectTransform* Rect(engine::Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }

    // A list on a scroll view (vertical unless told) whose content holds the item parent.
    PromotScrollList* MakeList(bool horizontal = false) {
        GameObject* g = UiObject("List");
        // Stays inactive while it is put together. The test sets what is left, such as the layout
        // group, and then activates it, so the list starts with its settings in place.
        g->SetActive(false);
        auto* view = g->AddComponent<engine::ScrollRect>();
        view->horizontal = horizontal;
        view->vertical = !horizontal;
        // The view height of 1200 is the lower bound that the content size test expects when
        // limitMinShowAreaSize is on.
        Rect(view)->SetSizeDelta({1000, 1200});
        GameObject* content = UiObject("Content", g);
        view->content = Rect(content->transform()->GetComponent<RectTransform>());
        GameObject* items = UiObject("Items", content);
        auto* list = g->AddComponent<PromotScrollList>();
        list->scrollRect = view;
        list->itemParent = dynamic_cast<RectTransform*>(items->transform());
        // The template card sits inside the item parent, next to the cards made from it. Its
        // minimum size of 300 by 200 is what the expected content heights are built on.
        TestCard prefab(items, "Prefab");
        auto* element = prefab.root->AddComponent<engine::LayoutElement>();
        element->minWidth = 300;
        element->minHeight = 200;
        list->itemPrefab = prefab.card;
        // Shown() finds these children by name, so the names here and in the tests have to match.
        for (const char* flag : {"Empty", "HasItems", "Loading", "DragToLoad", "AllLoaded"}) UiObject(flag, g);
        list->emptyItemFlags = {g->transform()->Find("Empty")->gameObject()};
        list->hasItemsFlags = {g->transform()->Find("HasItems")->gameObject()};
        list->loadingMoreContentFlags = {g->transform()->Find("Loading")->gameObject()};
        list->dragToLoadMoreContentFlags = {g->transform()->Find("DragToLoad")->gameObject()};
        list->hasLoadAllContentFlags = {g->transform()->Find("AllLoaded")->gameObject()};
        return list;
    }
    // Reads the marker's own switch, not whether its parents are active too.
    static bool Shown(PromotScrollList* list, const char* flag) {
        return list->transform()->Find(flag)->gameObject()->activeSelf();
    }

    engine::TestWorld tw;
};

// Hands over 8 and then 5 games with a limit of 10. The first call leaves room for more; the
// second fills the list, drops g10 to g12 and marks the list as complete.
TEST_F(PromotLists, CappedHandOverEndsTheListAndSwitchesTheMarkers) {
    PromotScrollList* list = MakeList();
    auto* group = list->itemParent->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    list->layoutGroup = group;
    list->maxCountLimit = 10;
    list->gameObject()->SetActive(true);
    tw.Step();
    EXPECT_TRUE(Shown(list, "Empty"));
    EXPECT_FALSE(Shown(list, "HasItems"));
    // The temporary list is gone when this statement ends, so the scroll list has to keep its own
    // entries and must not hold on to the pointer.
    list->AddInfos(&*std::make_unique<PromotGameList>(Games(8)));
    EXPECT_TRUE(Shown(list, "DragToLoad"));
    EXPECT_FALSE(Shown(list, "AllLoaded"));
    list->AddInfos(&*std::make_unique<PromotGameList>(Games(5, 8)));
    EXPECT_EQ(list->infos.size(), 10u);
    EXPECT_EQ(list->infos.back()->game_id, "g9");
    EXPECT_TRUE(list->hasLoadAllContent);
    EXPECT_FALSE(Shown(list, "Loading"));
    EXPECT_FALSE(Shown(list, "DragToLoad"));
    EXPECT_TRUE(Shown(list, "AllLoaded"));
    EXPECT_TRUE(Shown(list, "HasItems"));
    EXPECT_FALSE(list->itemPrefab->gameObject()->activeSelf());  // the template inside the list stays hidden
    // One card per game that was kept, in the same order: the card at index 9 shows the last game
    // under the limit.
    ASSERT_EQ(list->items.size(), 10u);
    EXPECT_EQ(list->items[9]->gameName->text, "Game 9");

    // Refilled with fewer games: the pool is kept, the extra cards hide.
    const PromotGameList three = Games(3);
    // Replaces the games instead of adding to them. Indices 0 to 2 are refilled, and the cards
    // from index 3 on are switched off but stay in the pool for reuse.
    list->SetInfos(&three);
    EXPECT_EQ(list->items.size(), 10u);
    EXPECT_TRUE(list->items[2]->gameObject()->activeSelf());
    EXPECT_FALSE(list->items[3]->gameObject()->activeSelf());
}

// Compares the content height with the sum of cards, spacing and padding for a vertical group and
// a grid.
TEST_F(PromotLists, ContentSizeFollowsTheLayoutGroup) {
    struct Case {
        const char* name;
        bool grid;
        bool limitMin;
        int games;
        float height;
    };
    // Five cards in a column take 5 * 200 + 4 * 10 spacing + 40 padding = 1080, which the view's
    // 1200 overrides when the minimum is on. Seven games at three per row need three rows with two
    // gaps, 640 in all. With no rows the gap count is -1, hence -20.
    const Case cases[] = {
        {"vertical, 5 games", false, false, 5, 1080},
        {"vertical, at least the view", false, true, 5, 1200},
        {"grid of 3 per row, 7 games: 3 rows", true, false, 7, 3 * 200 + 2 * 20},
        {"grid, no games", true, false, 0, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromotScrollList* list = MakeList();
        list->limitMinShowAreaSize = c.limitMin;
        if (c.grid) {
            auto* grid = list->itemParent->gameObject()->AddComponent<engine::GridLayoutGroup>();
            grid->spacing = {20, 20};
            list->layoutGroup = grid;
            // The grid gets a width of 1000, which has room for three cards in a row.
            list->itemParent->SetSizeDelta({1000, 0});
        } else {
            auto* group = list->itemParent->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
            group->spacing = 10;
            group->padding.top = 20;
            group->padding.bottom = 20;
            list->layoutGroup = group;
        }
        list->gameObject()->SetActive(true);
        const PromotGameList games = Games(c.games);
        list->SetInfos(&games);
        EXPECT_FLOAT_EQ(list->scrollRect->content->rect().height, c.height);
    }
    // Three cards take 3 * 300 + 2 * 20 = 940 of the 1000; a fourth would need 1260.
    EXPECT_EQ(PromotScrollList::GetMaxElementCount(1000, 300, 20, 0), 3);
    EXPECT_EQ(PromotScrollList::GetMaxElementCount(100, 0, 0, 0), 0);  // no element size: nothing fits, no division
}

// Pages the scrollbar with game time stopped, then glides to both ends. Value 1 is the start of
// the list and 0 its end.
TEST_F(PromotLists, PageScrollOfTheScrollbarGlidesOnRealTime) {
    PromotScrollList* list = MakeList();
    GameObject* bar = UiObject("Bar", list->gameObject());
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    list->scrollRect->verticalScrollbar = scrollbar;
    list->gameObject()->SetActive(true);
    // A handle of 0.25 means a quarter of the content is visible, so three quarters remain to
    // scroll. One page is 0.25 / 0.75 = 1/3 of the value range, which takes the bar from 1 to 2/3.
    scrollbar->SetSize(0.25f);
    scrollbar->SetValue(1.0f);
    engine::Time::timeScale = 0.0f;
    list->ScrollPageOffset(1);
    tw.StepSeconds(0.6);
    // timeScale is static and outlives the test's world, so it has to be put back.
    engine::Time::timeScale = 1.0f;
    EXPECT_NEAR(scrollbar->value(), 2.0f / 3.0f, 0.01f);
    list->ScrollToStart();
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
    list->ScrollToEnd();
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scrollbar->value(), 0.0f);
}

// ---- the more-games window's tabs ----

class PromotTabs : public PromotLists {
protected:
    // Builds the window with two tabs and steps once, so that the tests begin with the first tab
    // on screen.
    void SetUp() override {
        GameObject* g = UiObject("Window");
        g->SetActive(false);
        window = g->AddComponent<PromotMoregames>();
        // The tests depend on this length: 0.25 s is the middle of a slide, and another 0.3 s is
        // safely past its end.
        window->tweenDuration = 0.5f;
        // Tabs rest at the centre marker and hide at the side markers, so the sign of a tab's x
        // tells which side it is on.
        for (const auto& [name, x] : {std::pair{"Left", -1000.0f}, {"Center", 0.0f}, {"Right", 1000.0f}}) {
            auto* marker = dynamic_cast<RectTransform*>(UiObject(name, g)->transform());
            marker->SetAnchoredPosition({x, 0});
            (x < 0 ? window->leftSideHideTransform : x > 0 ? window->rightSideHideTransform : window->centerShowTransform) = marker;
        }
        // The indices have a gap on purpose of the test data: the second tab is at position 1 in
        // taps but has tapIndex 2, so position and index can't be confused unnoticed.
        for (int index : {0, 2}) {
            PromotMoregamesTap tap;
            tap.tapIndex = index;
            tap.tapButton = UiPart<PromotMoregameTapButton>("Button" + std::to_string(index), g);
            tap.tapButton->stateLable = UiPart<engine::Text>("Label", tap.tapButton->gameObject());
            tap.tapButton->onStateLableColor = engine::Color::white();
            // Passes button clicks on to the window, so InvokeClickEvent() takes the same path as
            // a click.
            tap.tapButton->onClickEvent.AddListener([this](PromotMoregameTapButton* b) { window->OnTapClick(b); });
            tap.tapWindow = dynamic_cast<RectTransform*>(UiObject("Tab" + std::to_string(index), g)->transform());
            window->taps.push_back(tap);
        }
        g->SetActive(true);
        tw.Step();
    }
    // Takes the position in taps, not the tapIndex: Tab(1) is the tab with index 2.
    RectTransform* Tab(int i) { return window->taps[i].tapWindow.get(); }
    PromotMoregames* window = nullptr;
};

// A higher index comes in from the right and a lower one from the left. The old tab leaves on the
// opposite side and is switched off once the slide is over.
TEST_F(PromotTabs, FirstTabShowsAtOnceAndTabsSlideByTheirOrder) {
    EXPECT_EQ(Tab(0)->anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(Tab(1)->gameObject()->activeSelf());
    EXPECT_EQ(window->taps[0].tapButton->stateLable->color, engine::Color::white());

    window->taps[1].tapButton->InvokeClickEvent();  // forward: 0 → 2
    tw.StepSeconds(0.25);
    EXPECT_LT(Tab(0)->anchoredPosition().x, 0.0f);  // out to the left
    EXPECT_GT(Tab(1)->anchoredPosition().x, 0.0f);  // in from the right
    tw.StepSeconds(0.3);
    EXPECT_FALSE(Tab(0)->gameObject()->activeSelf());
    EXPECT_EQ(Tab(1)->anchoredPosition(), Vector2(0, 0));

    window->taps[0].tapButton->InvokeClickEvent();  // back: 2 → 0
    tw.StepSeconds(0.25);
    EXPECT_GT(Tab(1)->anchoredPosition().x, 0.0f);  // out to the right
    EXPECT_LT(Tab(0)->anchoredPosition().x, 0.0f);  // in from the left
    window->taps[1].tapButton->InvokeClickEvent();  // mid-slide: the running slides finish first
    // No step has run since the click, so tab 0 was put at its end position by the click itself.
    // The new slide therefore starts from a settled tab and not from halfway.
    EXPECT_EQ(Tab(0)->anchoredPosition(), Vector2(0, 0));
    tw.StepSeconds(0.6);
    EXPECT_EQ(Tab(1)->anchoredPosition(), Vector2(0, 0));

    // The tab on screen again: nothing moves.
    window->taps[1].tapButton->InvokeClickEvent();
    // No tween was even created, so choosing the shown tab can't disturb its position.
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_EQ(Tab(1)->anchoredPosition(), Vector2(0, 0));

    window->OnTapClick(nullptr);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Cann't Find Target TapWindow"));
    // The reference turns false once its object is destroyed. The plain window pointer can't show
    // that and must not be used after the step below.
    engine::Ref<PromotMoregames> alive(window);
    window->Close();
    tw.Step();
    EXPECT_FALSE(alive);
}

// ---- the page selector ----

class PromotPager : public PromotLists {
protected:
    // A horizontal view whose content starts at x = 40; pages 600 apart toward negative x.
    PromotScrollListPageSelect* MakePager(int pages, float pageOffset = -600) {
        GameObject* g = UiObject("Pager");
        // Inactive until the scroll view, page count, offset and listener are set, so that the
        // pager starts with them.
        g->SetActive(false);
        view = g->AddComponent<engine::ScrollRect>();
        view->vertical = false;
        content = dynamic_cast<RectTransform*>(UiObject("Content", g)->transform());
        content->SetAnchoredPosition({40, 0});
        view->content = content;
        auto* pager = g->AddComponent<PromotScrollListPageSelect>();
        pager->SetScrollRect(view);
        pager->SetMaxPageValue(pages);
        // Page n rests at 40 + n * pageOffset. With -600 that puts page 1 at -560 and page 2 at
        // -1160.
        pager->pageOffset = pageOffset;
        pager->pageChangeEvent.AddListener([this, pager] { events.push_back(pager->nowPage()); });
        g->SetActive(true);
        tw.Step();
        // Drops what was announced during start-up, so the tests see just the changes they cause.
        events.clear();
        return pager;
    }
    // Moves the content by `offset` over `seconds` of drag, then lets go.
    void Drag(PromotScrollListPageSelect* pager, float offset, double seconds, std::vector<int>* duringDrag = nullptr) {
        engine::PointerEventData e;
        e.dragging = true;
        pager->OnDrag(e);
        // One frame per sixtieth of a second: 0.5 s gives 30 frames and 0.1 s gives 6. At least
        // one frame is kept, since the loop divides by this number.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
        const float start = content->anchoredPosition().x;
        for (int i = 1; i <= frames; ++i) {
            // Computed from the start position, not added up, so the last frame lands exactly on
            // start + offset.
            content->SetAnchoredPosition({start + offset * i / frames, 0});
            tw.Step();
            // Read after the step, so it holds the page the pager saw in that frame.
            if (duringDrag) duringDrag->push_back(pager->nowPage());
        }
        pager->OnEndDrag(e);
    }
    // These belong to the pager made last. Another MakePager() call overwrites view and content,
    // while events collects from all pagers of the test.
    engine::ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> events;
};

TEST_F(PromotPager, PageCountsFromTheGamesHeld) {
    struct Case {
        int games, perPage, pages;
    };
    // The count is rounded up, so 7 games at 3 per page need 3 pages. No games still give one
    // page, and so does a page size of 0, which must not be divided by.
    for (Case c : {Case{7, 3, 3}, Case{0, 3, 1}, Case{5, 1, 5}, Case{4, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.games << " games, " << c.perPage << " per page");
        PromotScrollListPageSelect* pager = MakePager(5);
        pager->SetMaxPage(c.games, c.perPage);
        EXPECT_EQ(pager->maxPage(), c.pages);
    }
    // With a list, the count follows the list on every frame.
    PromotScrollList* list = MakeList(true);
    list->gameObject()->SetActive(true);
    PromotScrollListPageSelect* pager = MakePager(5);
    // Seven games at three per page make 3 pages, which replace the 5 set by hand after a single
    // frame.
    pager->pageElementCount = 3;
    pager->scrollList = list;
    const PromotGameList seven = Games(7);
    list->SetInfos(&seven);
    tw.Step();
    EXPECT_EQ(pager->maxPage(), 3);
}

TEST_F(PromotPager, SettingAndSteppingClampAndAnnounceEveryTime) {
    PromotScrollListPageSelect* pager = MakePager(3);
    // Three pages have the indices 0 to 2, so 9 becomes 2 and the event reports the clamped page.
    pager->SetAndClampNowPageIndex(9);
    EXPECT_EQ(pager->nowPage(), 2);
    EXPECT_EQ(events, (std::vector<int>{2}));
    // The true argument skips the glide: the position is checked without a step in between.
    pager->SetAndClampNowPageIndex(0, true);
    EXPECT_EQ(content->anchoredPosition().x, 40.0f);  // jumped to page 0 at once
    events.clear();
    // Already on the first page, so the page stays 0, yet the event is still sent.
    pager->PageStep(-1);
    EXPECT_EQ(pager->nowPage(), 0);
    EXPECT_EQ(events, (std::vector<int>{0}));

    PromotScrollListPageSelect* five = MakePager(5);
    five->SetAndClampNowPageIndex(4);
    // Shrinking to two pages pulls the current page from 4 to 1, the last that still exists. A
    // count of 0 is raised to 1.
    five->SetMaxPageValue(2);
    EXPECT_EQ(five->nowPage(), 1);
    five->SetMaxPageValue(0);
    EXPECT_EQ(five->maxPage(), 1);
}

// On release the content settles on the nearest page, unless the drag was quick and long enough to
// turn one page by itself.
TEST_F(PromotPager, DragsSettleByHalfPagesAndQuickFlicksTurnOne) {
    struct Case {
        const char* name;
        float offset;
        double seconds;
        int duringDrag;
        int after;
    };
    // The distance divided by the page offset is rounded: 320 / 600 = 0.53 gives page 1, while 250
    // / 600 = 0.42 gives page 0. Exactly 0.5 goes to the even page 0. The same 250 in 0.1 s turns
    // the page, 20 is too short for that, and a flick back from page 0 is clamped.
    const Case cases[] = {
        {"more than half a page", -320, 0.5, 1, 1},
        {"less than half a page, slowly", -250, 0.5, 0, 0},
        {"less than half a page, quick flick", -250, 0.1, 0, 1},
        {"exactly half a page rounds to even", -300, 0.5, 0, 0},
        {"quick flick too short to count", -20, 0.1, 0, 0},
        {"quick flick back from the first page", 200, 0.1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromotScrollListPageSelect* pager = MakePager(3);
        std::vector<int> during;
        Drag(pager, c.offset, c.seconds, &during);
        // While dragging, the page comes from the distance alone. The quick flick is still on page
        // 0 here and turns to page 1 at release.
        EXPECT_EQ(during.back(), c.duringDrag);
        EXPECT_EQ(pager->nowPage(), c.after);
        // Gives the glide time to come to rest, after which the content must sit on the page and
        // the snapping flag must be off.
        tw.StepSeconds(2.0);
        EXPECT_NEAR(content->anchoredPosition().x, 40.0f - 600.0f * c.after, 0.001f);
        EXPECT_FALSE(pager->inSnapingPosition());
    }
}

// With a fixed move time the speed is constant, so half of the 0.5 s covers 300 of the 600. The
// positive offset also shows that pages may run toward positive x.
TEST_F(PromotPager, LinearGlideCoversAPageInItsTime) {
    PromotScrollListPageSelect* pager = MakePager(3, 600);
    pager->forceLinerMoveTime = 0.5f;
    engine::Time::timeScale = 0.0f;  // real time drives it
    pager->PageStep(1);
    tw.StepSeconds(0.25);
    EXPECT_NEAR(content->anchoredPosition().x, 40.0f + 300.0f, 1.0f);
    tw.StepSeconds(0.25);
    EXPECT_NEAR(content->anchoredPosition().x, 40.0f + 600.0f, 0.001f);
    engine::Time::timeScale = 1.0f;
}

TEST_F(PromotPager, ScrollViewsMustPageOnExactlyOneAxis) {
    PromotScrollListPageSelect* pager = MakePager(3);
    // MakePager() turned just the vertical axis off, so now both axes are on and there is no
    // single one to page along.
    view->vertical = true;
    // Called for the error it logs; the value is not used.
    pager->nowValue();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "->  Error Scroll Direction Config! ->"));
    // Inertia and elastic movement are switched off once, at first use.
    GameObject* g = UiObject("Elastic");
    g->SetActive(false);
    // Inertia and movement type are left at the scroll view's defaults, and the pager has to
    // correct and report both.
    auto* elastic = g->AddComponent<engine::ScrollRect>();
    elastic->vertical = false;
    g->AddComponent<PromotScrollListPageSelect>()->SetScrollRect(elastic);
    g->SetActive(true);
    tw.Step();
    EXPECT_FALSE(elastic->inertia);
    EXPECT_EQ(elastic->movementType, engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "ScrollRect.inertia should be false"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "ScrollRect.movementType can't be Elastic"));
}

TEST_F(PromotPager, DotsOnePerPageAroundTheAnchorAndTheCurrentOneMarked) {
    PromotScrollListPageSelect* pager = MakePager(4);
    GameObject* g = UiObject("Dots");
    g->SetActive(false);
    auto* dots = g->AddComponent<PromotScrollListPagePoint>();
    dots->scrollPageSelect = pager;
    // The sprite change is off, so the current dot can be told from the others by its colour
    // alone.
    dots->spriteChangeState = false;
    dots->colorChangeState = true;
    dots->colorOff = engine::Color(1, 1, 1, 0.3f);
    dots->pointPrefab = UiPart<engine::Image>("Dot", g);
    // The dots follow the pager through this event; it is what moves the mark when the page is set
    // below.
    pager->pageChangeEvent.AddListener([dots] { dots->FreshPointIndex(); });
    g->SetActive(true);
    tw.Step();
    ASSERT_EQ(dots->pointList.size(), 4u);
    // Four dots 50 apart, centred on the anchor: dot i is at (i - 1.5) * 50, which runs from -75
    // to 75.
    const float xs[] = {-75, -25, 25, 75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Rect(dots->pointList[i].get())->anchoredPosition(), Vector2(xs[i], 0)) << i;
        EXPECT_EQ(dots->pointList[i]->color.a, i == 0 ? 1.0f : 0.3f) << i;
    }
    pager->SetAndClampNowPageIndex(2);
    EXPECT_EQ(dots->pointList[0]->color.a, 0.3f);
    EXPECT_EQ(dots->pointList[2]->color.a, 1.0f);

    // One page: no dots at all.
    pager->SetMaxPageValue(1);
    // Applies the new page count to the dots at once. They stay in pointList and are just switched
    // off.
    dots->CheckPointCount(true);
    for (const auto& dot : dots->pointList) EXPECT_FALSE(dot->gameObject()->activeSelf());
}

}  // namespace

namespace {

// Uses no fixture, so it registers the types and makes the world itself before loading a template.
TEST(PromotTemplates, EveryPromotionScreenLoadsWithoutComplaint) {
    promot_test::RegisterAllTypes();
    engine::TestWorld tw;
    for (const char* path : {"PromotBanner", "PromotInterstital", "PromotFullScreenInterstital", "PromotMoregames",
                             "PromotMoreGamesList"}) {
        SCOPED_TRACE(path);
        // The counts are compared per template, so a complaint is reported under the path that
        // caused it and not again for those after it.
        const size_t errors = tw.log().Count(engine::LogLevel::Error);
        const size_t warnings = tw.log().Count(engine::LogLevel::Warning);
        EXPECT_TRUE(engine::InstantiatePath(path));
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), errors);
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), warnings);
    }
}

}  // namespace
