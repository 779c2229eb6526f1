#pragma once
// A virtualised list over a ScrollRect on the same object: only the cells that overlap the view
// (plus `lookAhead` on each side) are alive; cells that scroll out are switched off and handed out
// again for other indices, so a list of any length costs a handful of cell objects.
//
// Snapping: after the finger lifts from a drag, the list waits until the scroll speed has fallen
// to `snapVelocityThreshold` (a flick coasts first), then moves the cell under the snap watch point
// so that it rests at the snap point, and when that movement ends raises `scrollerSnapped` with the
// cell's index and `DragEndEvent` with (index + centerNumber) within one copy of the data, for data
// that a source repeats `dataNumberMuti` times. Jumps made by code never snap and raise nothing.
//
// Layout: horizontal lists run from the left edge of the content, vertical ones from its top; the
// list sets the content's and the cells' anchors itself.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/tween/Tween.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kits {

class IListViewDataSource;
class ListViewCell;

class ListView : public engine::Script {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };
    enum class TweenType { Immediate = 0, Linear = 1, EaseOutQuad = 2 };

    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    float spacing = 0.0f;
    float lookAhead = 0.0f;

    bool snapping = false;
    float snapVelocityThreshold = 200.0f;  // units per second
    float snapWatchOffset = 0.5f;          // where in the view the snap picks its cell: 0 start, 1 end
    float snapJumpToOffset = 0.5f;         // where in the view that cell comes to rest
    float snapCellCenterOffset = 0.5f;     // which point of the cell rests there: 0 its start, 1 its end
    bool snapUseCellSpacing = false;
    TweenType snapTweenType = TweenType::EaseOutQuad;
    float snapTweenTime = 0.2f;

    int centerNumber = 0;    // cells from the snapped cell to the chosen one
    int dataNumberMuti = 1;  // copies of its data the source puts in the list

    engine::EventOf<int> DragEndEvent;     // the chosen index within one copy of the data
    engine::EventOf<int> scrollerSnapped;  // the snapped cell's data index

    void SetDataSource(IListViewDataSource* source);
    IListViewDataSource* dataSource() const;

    // Asks the source again for the number and sizes of the cells and rebuilds the visible ones;
    // the scroll position becomes `scrollPositionFactor` of the scrollable range.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Redraws every visible cell from its data, keeping positions.
    void RefreshActiveCellViews();
    // A recycled cell made from this template, or a new clone of it. The cell is active and
    // parented to the content; the list places it.
    ListViewCell* GetCellView(ListViewCell* cellTemplate);

    // Scrolls so that the point `cellOffset` (0 start, 1 end) of cell `dataIndex` lies at
    // `scrollerOffset` of the view (0 start, 1 end), within the scrollable range. With useSpacing
    // the cell's extent counts the spacing after it. `jumpComplete` runs when the movement ends
    // (at once for Immediate); a drag or another jump cancels it.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         TweenType tweenType = TweenType::Immediate, float tweenTime = 0.0f,
                         std::function<void()> jumpComplete = {});

    int NumberOfCells() const { return static_cast<int>(offsets_.size()); }
    // The visible cells in display order.
    std::vector<ListViewCell*> ActiveCells() const;
    // The data index of the cell at a distance from the content's start; -1 for an empty list.
    int GetCellIndexAtPosition(float position) const;
    // The data index at the view's centre; -1 for an empty list.
    int CenterCellIndex() const;

    float ScrollPosition() const;
    void SetScrollPosition(float position);
    // How far the content can scroll; 0 when it fits in the view.
    float ScrollSize() const;
    float ViewSize() const;
    float ContentSize() const;
    bool IsTweening() const { return tween_.IsActive(); }
    bool IsSnapPending() const { return snapPending_; }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<ListView>& t);

private:
    bool horizontal() const { return scrollDirection == ScrollDirection::Horizontal; }
    engine::RectTransform* content() const;
    void PrepareContent();
    void PlaceCell(ListViewCell& cell, int index);
    void Recycle(ListViewCell& cell);
    void UpdateVisibleCells();
    void Snap();
    float AlongAxis(float velocityX, float velocityY) const { return horizontal() ? velocityX : velocityY; }

    engine::Ref<engine::ScrollRect> scroll_;
    engine::Ref<engine::Component> source_;
    std::vector<float> offsets_;  // each cell's start from the content's start
    std::vector<float> sizes_;
    std::vector<engine::Ref<ListViewCell>> active_;  // sorted by data index
    std::vector<engine::Ref<ListViewCell>> recycled_;
    int valueListener_ = 0;
    bool wasDragging_ = false;
    bool snapPending_ = false;
    bool updating_ = false;
    float lastPosition_ = -1.0f;
    Tween tween_;
};

}  // namespace kits
