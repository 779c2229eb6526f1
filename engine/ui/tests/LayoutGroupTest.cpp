/*
 * Checks where the layout groups put and size their children. Children are built under one group,
 * a pass is forced with Layout(), and the results are compared as edges measured from the group's
 * top-left corner. The cases go from a single row or column to nested groups and grids. The last
 * one leaves the forced pass out and relies on the frame loop of a canvas.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// Edges of a rect in its group's space (groups sit at the origin here): left, top measured
// from the group's top-left corner, then width and height.
struct Placement {
    float left, top, width, height;
};

// Gives each test a 400 x 100 group with no layout component yet; the test adds the kind it needs
// and may resize the group first.
class LayoutGroupTest : public UiTest {
protected:
    RectTransform* group = MakeRect("group", nullptr, {400, 100});

    // A negative size means "not given". With both left out the child gets no LayoutElement at
    // all, so a test that fetches the element must pass a size.
    RectTransform* Child(const std::string& name, float preferredWidth = -1, float preferredHeight = -1) {
        RectTransform* rt = MakeRect(name, group, {30, 30});
        if (preferredWidth >= 0 || preferredHeight >= 0) {
            auto* e = rt->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidth = preferredWidth;
            e->preferredHeight = preferredHeight;
        }
        return rt;
    }

    // Corners 0, 1 and 2 are bottom-left, top-left and top-right. The y axis points up, so the top
    // distance is the group's yMax minus the corner's y. World corners can be set against the
    // group's own rect because the group is unscaled at the origin.
    Placement Where(RectTransform* rt) {
        auto c = rt->GetWorldCorners();
        Rect g = group->rect();
        return {c[0].x - g.xMin(), g.yMax() - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
    }

    void ExpectAt(RectTransform* rt, Placement want) {
        SCOPED_TRACE(rt->gameObject()->name);
        Placement got = Where(rt);
        EXPECT_NEAR(got.left, want.left, 1e-3);
        EXPECT_NEAR(got.top, want.top, 1e-3);
        EXPECT_NEAR(got.width, want.width, 1e-3);
        EXPECT_NEAR(got.height, want.height, 1e-3);
    }

    // Runs the pass at once, so these tests need neither a canvas nor a frame.
    void Layout() { LayoutSystem::ForceRebuildLayoutImmediate(group); }
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenAfterPaddingWithSpacing) {
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childForceExpandWidth = false;
    RectTransform* a = Child("a", 100);
    RectTransform* b = Child("b", 100);
    RectTransform* c = Child("c", 100);
    // An inactive child and one that ignores layout must take no room; counting either would shift
    // or shrink the others.
    RectTransform* hidden = Child("hidden", 100);
    hidden->gameObject()->SetActive(false);
    RectTransform* free = Child("free", 100);
    free->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
    Placement freeBefore = Where(free);

    Layout();
    // Heights fill the padded rect: the group expands children across by default.
    ExpectAt(a, {10, 5, 100, 90});
    // Each child starts one width and one spacing after the last: 10 + 100 + 20 = 130, then 250.
    // The height is 100 less 5 above and below.
    ExpectAt(b, {130, 5, 100, 90});
    ExpectAt(c, {250, 5, 100, 90});
    Placement freeAfter = Where(free);
    EXPECT_FLOAT_EQ(freeAfter.left, freeBefore.left);
    EXPECT_FLOAT_EQ(freeAfter.width, freeBefore.width);

    // Centred, the 40 px left over split on both sides.
    h->childAlignment = TextAnchor::UpperCenter;
    Layout();
    // The content is 3 * 100 + 2 * 20 = 340 of the 380 inside the padding, so the row starts at 10
    // + 40 / 2 = 30.
    ExpectAt(a, {30, 5, 100, 90});

    // Expanding shares the surplus evenly.
    h->childForceExpandWidth = true;
    Layout();
    // The same 40 px are now split three ways, so no room is left for the centring to act on.
    float w = 100 + 40.0f / 3;
    ExpectAt(a, {10, 5, w, 90});
    ExpectAt(c, {10 + 2 * (w + 20), 5, w, 90});
}

TEST_F(LayoutGroupTest, VerticalWithoutControlOnlyMovesChildrenAndAligns) {
    group->SetSizeDelta({200, 300});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    // With control off the group leaves the children's sizes alone and sets just their positions.
    v->childControlWidth = v->childControlHeight = false;
    v->childForceExpandWidth = v->childForceExpandHeight = false;
    v->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = MakeRect("a", group, {50, 30});
    RectTransform* b = MakeRect("b", group, {80, 40});
    Layout();
    // 80 px of content in 300: 110 above and below.
    ExpectAt(a, {75, 110, 50, 30});
    // The second top is 110 + 30 + 10 = 150. Across the column each child is centred by itself:
    // (200 - 50) / 2 = 75 and (200 - 80) / 2 = 60.
    ExpectAt(b, {60, 150, 80, 40});
}

TEST_F(LayoutGroupTest, NestedGroupsSizeTheirParentsFirst) {
    group->SetSizeDelta({300, 400});
    auto* outer = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    outer->childForceExpandHeight = false;
    RectTransform* row = MakeRect("row", group);
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->padding = {0, 0, 4, 6};
    inner->childForceExpandHeight = false;
    RectTransform* small = MakeRect("small", row);
    small->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40;
    RectTransform* tall = MakeRect("tall", row);
    tall->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
    Layout();
    // The row's height comes from its own children, the taller 60 plus padding of 4 and 6. The
    // inner group must therefore have been measured before the outer one places the row.
    ExpectAt(row, {0, 0, 300, 70});
    EXPECT_NEAR(tall->rect().height, 60, 1e-3);
    // Without forced height the smaller child keeps its preferred 40 instead of filling the 60 px
    // available.
    EXPECT_NEAR(small->rect().height, 40, 1e-3);
    EXPECT_NEAR(small->rect().width, 150, 1e-3);  // the row's width shared out
}

TEST_F(LayoutGroupTest, GridFillsFixedColumnsFromTheStartCorner) {
    group->SetSizeDelta({340, 400});
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->padding = {10, 0, 20, 0};
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("cell" + std::to_string(i), group, {10, 10}));
    Layout();
    // Cells step by size plus spacing, 110 across and 55 down, and their own 10 x 10 is
    // overridden. Cell 4 is in column 1, row 1, so it sits at left 120, top 75.
    for (int i = 0; i < 7; ++i) ExpectAt(cells[i], {10.0f + 110 * (i % 3), 20.0f + 55 * (i / 3), 100, 50});
    // Seven cells in three columns need three rows: 20 of padding, 3 * 50 of cells and 2 * 5 of
    // gaps make 180.
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 20 + 3 * 55 - 5);

    // From the lower right, filling columns first: the first cell is bottom-right.
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    Layout();
    ExpectAt(cells[0], {10 + 2 * 110, 20 + 2 * 55, 100, 50});
    // Filling goes up the column from the corner, so the second cell is one row above the first.
    ExpectAt(cells[1], {10 + 2 * 110, 20 + 1 * 55, 100, 50});

    // Flexible: as many columns as the width holds.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = GridLayoutGroup::Axis::Horizontal;
    // Inside the padding 220 px remain, enough for two cells and a gap (210) but not for three, so
    // cell 2 opens the second row.
    group->SetSizeDelta({230, 400});
    Layout();
    ExpectAt(cells[2], {10, 20 + 55, 100, 50});
}

TEST_F(LayoutGroupTest, ThePassRunsEachFrameInsideACanvas) {
    Canvas* canvas = MakeCanvas();
    group->SetParent(canvas->transform(), false);
    group->gameObject()->AddComponent<HorizontalLayoutGroup>()->childForceExpandWidth = false;
    RectTransform* a = Child("a", 100);
    RectTransform* b = Child("b", 100);
    tw.Step();
    // Spacing is left at its default, so the distance between the left edges is the first child's
    // width. A difference is used because the group now lies inside a canvas.
    EXPECT_NEAR(Where(b).left - Where(a).left, 100, 1e-3);
    // A plain write to the field with no rebuild request; the next frame's pass has to pick it up.
    a->gameObject()->GetComponent<LayoutElement>()->preferredWidth = 150;
    tw.Step();
    EXPECT_NEAR(Where(b).left - Where(a).left, 150, 1e-3);
}

}  // namespace
