// The recycling list over a scroll view: a fixed handful of live cells for a long list, cells that
// show their own index after any scroll, snapping after a drag or a flick only once it has slowed,
// and the chosen index reported within one copy of repeated data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "kits/KitTypes.h"
#include "kits/listview/IListViewDataSource.h"
#include "kits/listview/ListView.h"
#include "kits/listview/ListViewCell.h"

using namespace engine;
using namespace engine::uitest;
using kits::ListView;
using kits::ListViewCell;

namespace {

class NumberCell : public ListViewCell {
public:
    int shown = -1;  // the item the cell draws
    int item = -1;   // the item it was given
    void RefreshCellView() override { shown = item; }
    static void Describe(TypeBuilder<NumberCell>& t) { t.Base<ListViewCell>(); }
};

// Item k of the data is the number k modulo `distinct`, repeated as a source repeats its data.
class NumberSource : public Script, public kits::IListViewDataSource {
public:
    int count = 0;
    float cellSize = 100;
    NumberCell* cellTemplate = nullptr;
    int made = 0;
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return cellSize; }
    ListViewCell* GetCellView(ListView& list, int dataIndex) override {
        auto* cell = static_cast<NumberCell*>(list.GetCellView(cellTemplate));
        cell->item = dataIndex;
        cell->RefreshCellView();
        ++made;
        return cell;
    }
    static void Describe(TypeBuilder<NumberSource>& t) { t.Base<Script>(); }
};

// A 500 x 100 horizontal view at (100, 300) with cells of 100.
class ListViewTest : public UiTest {
protected:
    ListViewTest() {
        kits::RegisterKitTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<NumberCell>();
        TypeRegistry::Global().Register<NumberSource>();
        RectTransform* view = MakeBox("list", canvas->transform(), 100, 300, 500, 100);
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* content = MakeRect("content", view);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        list = view->gameObject()->AddComponent<ListView>();
        RectTransform* templ = MakeRect("cellTemplate", canvas->transform());
        templ->gameObject()->AddComponent<Image>();
        source = GameObject::Create("source")->AddComponent<NumberSource>();
        source->cellTemplate = templ->gameObject()->AddComponent<NumberCell>();
        templ->gameObject()->SetActive(false);
    }
    void Fill(int count) {
        source->count = count;
        list->SetDataSource(source);
        list->ReloadData();
    }
    // Every live cell sits where its index belongs and draws its own item.
    void ExpectCellsMatchPositions() {
        for (ListViewCell* c : list->ActiveCells()) {
            auto* cell = static_cast<NumberCell*>(c);
            EXPECT_EQ(cell->shown, cell->dataIndex);
            EXPECT_FLOAT_EQ(cell->GetComponent<RectTransform>()->anchoredPosition().x, cell->dataIndex * 100.0f);
        }
        std::vector<ListViewCell*> cells = list->ActiveCells();
        ASSERT_FALSE(cells.empty());
        EXPECT_LE(cells.front()->dataIndex * 100.0f, list->ScrollPosition());
        EXPECT_GE(cells.back()->dataIndex * 100.0f + 100.0f, list->ScrollPosition() + 500.0f - 0.01f);
    }

    Canvas* canvas = MakeCanvas();
    ScriptedInput& input = ScriptedInput::Install(tw.world());
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;
    NumberSource* source = nullptr;
};

TEST_F(ListViewTest, AThousandItemsLiveInAFixedHandfulOfRecycledCells) {
    Fill(1000);
    EXPECT_FLOAT_EQ(list->ContentSize(), 100000);
    ExpectCellsMatchPositions();
    // Fast scrolls, far jumps in both directions and positions between cells.
    for (float at : {0.f, 250.f, 99950.f, 12345.f, 12346.f, 50.f, 60000.f, 99500.f, 99999.f, 0.f}) {
        list->SetScrollPosition(at);
        tw.Step();
        EXPECT_LE(list->ActiveCells().size(), 6u) << "at " << at;
        ExpectCellsMatchPositions();
    }
    EXPECT_LE(scroll->content->childCount(), 7) << "cells are reused, not made anew";
}

TEST_F(ListViewTest, AJumpPutsACellPointAtAViewPointWithinTheScrollableRange) {
    Fill(20);
    struct Case {
        int index;
        float viewPoint, cellPoint, expected;
    } cases[] = {
        {10, 0.0f, 0.0f, 1000},  // at the start of the view
        {10, 0.5f, 0.5f, 800},   // centred: 1050 - 250
        {0, 0.5f, 0.5f, 0},      // before the start: clamped
        {19, 0.0f, 0.0f, 1500},  // past the end: clamped to 2000 - 500
        {99, 0.0f, 0.0f, 1500},  // an index past the list is its last cell
    };
    for (const Case& c : cases) {
        list->JumpToDataIndex(c.index, c.viewPoint, c.cellPoint, false);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.index << " at " << c.viewPoint;
    }
    // A list shorter than its view never scrolls: its range's end lies before its start.
    Fill(3);
    list->JumpToDataIndex(2, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
}

TEST_F(ListViewTest, ATweenedJumpEndsWithItsCallbackAndRaisesNoDragEnd) {
    Fill(30);
    list->snapping = true;
    std::vector<int> reported;
    list->DragEndEvent.AddListener([&](int i) { reported.push_back(i); });
    bool done = false;
    list->JumpToDataIndex(12, 0.5f, 0.5f, false, ListView::TweenType::Linear, 0.2f, [&] { done = true; });
    tw.StepSeconds(0.1);
    EXPECT_FALSE(done);
    EXPECT_GT(list->ScrollPosition(), 0);
    tw.StepSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000);
    EXPECT_EQ(list->CenterCellIndex(), 12);
    tw.Step(10);
    EXPECT_TRUE(reported.empty()) << "only a drag snaps";
}

TEST_F(ListViewTest, AFlickSnapsOnlyOnceItHasSlowedAndReportsTheCentredCellOfOneCopy) {
    source->count = 30;  // 10 items three times over
    list->dataNumberMuti = 3;
    list->snapping = true;
    list->snapVelocityThreshold = 200;
    list->SetDataSource(source);
    list->ReloadData();
    list->JumpToDataIndex(12, 0.5f, 0.5f, false);
    std::vector<int> reported;
    list->DragEndEvent.AddListener([&](int i) { reported.push_back(i); });

    // A fast leftward flick: the content keeps coasting after the finger lifts.
    input.MouseDrag({{500, 350}, {200, 350}}, 3);
    tw.Step(5);
    EXPECT_GT(std::fabs(scroll->velocity().x), 200);
    EXPECT_TRUE(list->IsSnapPending());
    tw.Step(3);
    EXPECT_TRUE(reported.empty()) << "no report while it is still fast";

    tw.StepSeconds(5);
    ASSERT_EQ(reported.size(), 1u);
    int centred = list->CenterCellIndex();
    EXPECT_EQ(reported[0], centred % 10);
    // At rest the centred cell sits exactly in the middle of the view.
    EXPECT_NEAR(list->ScrollPosition() + 250, centred * 100 + 50, 0.01);
    EXPECT_GT(centred, 12) << "the flick moved on";

    // With the snapped cell at the view's start the chosen cell lies centerNumber cells after it.
    list->snapWatchOffset = list->snapJumpToOffset = list->snapCellCenterOffset = 0.0f;
    list->centerNumber = 2;
    input.MouseDrag({{300, 350}, {340, 350}, {380, 350}}, 30);
    tw.StepSeconds(5);
    ASSERT_EQ(reported.size(), 2u);
    int first = static_cast<int>(list->ScrollPosition() / 100);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), first * 100.0f);
    EXPECT_EQ(reported[1], (first + 2) % 10);
}

}  // namespace
