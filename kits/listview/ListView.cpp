/*
 * Lays cells out along one axis and keeps cell objects only for the indices near the view. Awake
 * must find the ScrollRect before ReloadData can work; ReloadData then asks the source for sizes
 * and fills offsets_ and sizes_, which lookups, jumps and snapping read. UpdateVisibleCells moves
 * cells between active_ and recycled_ and asks the source for missing ones, which can take them
 * from GetCellView. It runs on scroll events, from SetScrollPosition and from LateUpdate, which
 * also turns the end of a drag into a snap.
 */
#include "kits/listview/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "kits/listview/IListViewDataSource.h"
#include "kits/listview/ListViewCell.h"
#include "kits/tween/Tweens.h"

namespace kits {

namespace {

// Small lists scroll nowhere: a range whose end lies before its start clamps to the start.
float ClampToRange(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

void ListView::Awake() {
    scroll_ = GetComponent<engine::ScrollRect>();
    // Without a ScrollRect content() stays null, and the methods that need it return early or
    // answer 0.
    if (!scroll_) {
        engine::LogError("ListView needs a ScrollRect on its object", this);
        return;
    }
    // The callback holds a Ref and tests it, so it does nothing once the list is gone.
    engine::Ref<ListView> self(this);
    valueListener_ = scroll_->onValueChanged.AddListener([self](engine::Vector2) {
        if (self) self->UpdateVisibleCells();
    });
    PrepareContent();
}

void ListView::OnDestroy() {
    tween_.Kill();
    // Uses the id kept from Awake, so that only this list's own listener is taken off the
    // ScrollRect.
    if (scroll_) scroll_->onValueChanged.RemoveListener(valueListener_);
}

engine::RectTransform* ListView::content() const { return scroll_ ? scroll_->content.get() : nullptr; }

void ListView::PrepareContent() {
    engine::RectTransform* c = content();
    if (!c) return;
    // Anchors and pivot sit on the edge where the list starts, so the content's anchored position
    // is the scroll distance itself, which ScrollPosition and SetScrollPosition rely on. Across
    // the list the content stretches to its parent.
    if (horizontal()) {
        c->SetAnchorMin({0, 0});
        c->SetAnchorMax({0, 1});
        c->SetPivot({0, 0.5f});
    } else {
        c->SetAnchorMin({0, 1});
        c->SetAnchorMax({1, 1});
        c->SetPivot({0.5f, 1});
    }
}

void ListView::SetDataSource(IListViewDataSource* source) {
    // The source must also be an engine::Component; any other object casts to null and counts as
    // no source. Keeping it as a Ref lets dataSource() test it before each use.
    source_ = dynamic_cast<engine::Component*>(source);
}

IListViewDataSource* ListView::dataSource() const {
    return source_ ? dynamic_cast<IListViewDataSource*>(source_.get()) : nullptr;
}

float ListView::ViewSize() const {
    if (!scroll_) return 0.0f;
    // With no viewport set, the list's own rectangle is the view.
    engine::RectTransform* view = scroll_->viewport ? scroll_->viewport.get() : GetComponent<engine::RectTransform>();
    if (!view) return 0.0f;
    engine::Rect r = view->rect();
    return horizontal() ? r.width : r.height;
}

float ListView::ContentSize() const {
    if (offsets_.empty()) return 0.0f;
    // The end of the last cell. Spacing lies between cells only: sizes 100 and 50 with spacing 10
    // give offsets 0 and 110 and a content size of 160.
    return offsets_.back() + sizes_.back();
}

float ListView::ScrollSize() const { return std::max(0.0f, ContentSize() - ViewSize()); }

float ListView::ScrollPosition() const {
    engine::RectTransform* c = content();
    if (!c) return 0.0f;
    // Content moves against the scroll direction: to the left, which is negative x, or upwards,
    // which is positive y.
    return horizontal() ? -c->anchoredPosition().x : c->anchoredPosition().y;
}

void ListView::SetScrollPosition(float position) {
    engine::RectTransform* c = content();
    if (!c) return;
    engine::Vector2 p = c->anchoredPosition();
    if (horizontal())
        p.x = -position;
    else
        p.y = position;
    c->SetAnchoredPosition(p);
    // Called directly so that the cells fit the new position on return, without waiting for a
    // scroll event or LateUpdate.
    UpdateVisibleCells();
}

void ListView::ReloadData(float scrollPositionFactor) {
    tween_.Kill();
    snapPending_ = false;
    // Loops over a copy, since switching cells off can run other code that changes active_. Cells
    // that stay in view are recycled too, so the source fills each visible cell again.
    for (auto& cell : std::vector<engine::Ref<ListViewCell>>(active_))
        if (cell) Recycle(*cell);
    active_.clear();
    offsets_.clear();
    sizes_.clear();
    IListViewDataSource* source = dataSource();
    engine::RectTransform* c = content();
    if (!source || !c) {
        if (!source) engine::LogWarning("ListView " + gameObject()->name + ": no data source", this);
        // The old layout is already cleared at this point, so the list stays empty until a later
        // reload succeeds.
        return;
    }
    int count = std::max(0, source->GetNumberOfCells(*this));
    float at = 0.0f;
    for (int i = 0; i < count; ++i) {
        // A negative size counts as 0. It would otherwise make an offset step backwards, and
        // GetCellIndexAtPosition searches offsets_ as a sorted list.
        float size = std::max(0.0f, source->GetCellViewSize(*this, i));
        offsets_.push_back(at);
        sizes_.push_back(size);
        at += size + (i + 1 < count ? spacing : 0.0f);
    }
    PrepareContent();
    engine::Vector2 size = c->sizeDelta();
    if (horizontal())
        size.x = ContentSize();
    else
        size.y = ContentSize();
    c->SetSizeDelta(size);
    // Speed left from an earlier flick would carry the new content away from the position set
    // below.
    if (scroll_) scroll_->StopMovement();
    lastPosition_ = -1.0f;
    // Needs the sizes filled in above: content of 1000 in a view of 400 can scroll 600, so a
    // factor of 0.5 gives position 300.
    SetScrollPosition(ClampToRange(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
}

void ListView::RefreshActiveCellViews() {
    for (auto& cell : std::vector<engine::Ref<ListViewCell>>(active_))
        if (cell) cell->RefreshCellView();
}

ListViewCell* ListView::GetCellView(ListViewCell* cellTemplate) {
    if (!cellTemplate) {
        engine::LogError("ListView " + gameObject()->name + ": no cell template", this);
        return nullptr;
    }
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        // Matching by template lets one list mix several kinds of cell without handing out the
        // wrong kind.
        if (*it && (*it)->madeFrom_.get() == cellTemplate) {
            ListViewCell* cell = it->get();
            // The pointer is taken first because erase invalidates `it`, and the cell leaves the
            // pool before SetActive can run other code.
            recycled_.erase(it);
            cell->gameObject()->SetActive(true);
            return cell;
        }
    }
    engine::RectTransform* c = content();
    ListViewCell* cell = engine::Instantiate(cellTemplate, c, false);
    if (!cell) return nullptr;
    // Remembers the template, so that the search above finds this cell again once it is recycled.
    cell->madeFrom_ = cellTemplate;
    cell->list = this;
    // A clone of a switched-off template starts switched off as well.
    if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
    return cell;
}

void ListView::Recycle(ListViewCell& cell) {
    // Marks the cell as showing no data. The object stays under its parent, ready to be switched
    // on again.
    cell.dataIndex = -1;
    cell.gameObject()->SetActive(false);
    recycled_.emplace_back(&cell);
}

void ListView::PlaceCell(ListViewCell& cell, int index) {
    auto* rt = cell.GetComponent<engine::RectTransform>();
    if (!rt) return;
    // The source may return a cell that it did not get from GetCellView and that sits under
    // another parent.
    if (rt->parentRect() != content()) rt->SetParent(content(), false);
    if (horizontal()) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 0.5f});
        // Across the list the anchors stretch, so a size delta of 0 means the full extent of the
        // content.
        rt->SetSizeDelta({sizes_[index], 0});
        rt->SetAnchoredPosition({offsets_[index], 0});
    } else {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[index]});
        // Offsets grow downwards from the top, while y grows upwards, hence the minus sign.
        rt->SetAnchoredPosition({0, -offsets_[index]});
    }
}

int ListView::GetCellIndexAtPosition(float position) const {
    if (offsets_.empty()) return -1;
    // The last cell that starts at or before the position; the gap after a cell belongs to it.
    auto it = std::upper_bound(offsets_.begin(), offsets_.end(), position);
    // A position before the first cell, from look-ahead or pulling past the start, answers cell 0.
    if (it == offsets_.begin()) return 0;
    // With offsets 0, 110 and 220, position 150 finds 220 at index 2, and one less gives cell 1.
    return static_cast<int>(it - offsets_.begin()) - 1;
}

int ListView::CenterCellIndex() const { return GetCellIndexAtPosition(ScrollPosition() + ViewSize() * 0.5f); }

void ListView::UpdateVisibleCells() {
    // The source is called back below and may move the list. A nested pass would rebuild active_
    // in the middle of this one, so it is dropped; LateUpdate then notices that the position
    // differs from lastPosition_ and catches up.
    if (updating_) return;
    IListViewDataSource* source = dataSource();
    if (!source || !content()) return;
    updating_ = true;
    float position = ScrollPosition();
    lastPosition_ = position;
    // A first index above the last is an empty range: with no cells nothing is kept and nothing is
    // asked for.
    int first = -1, last = -2;
    if (!offsets_.empty()) {
        float start = position - lookAhead, end = position + ViewSize() + lookAhead;
        first = GetCellIndexAtPosition(start);
        if (offsets_[first] + sizes_[first] < start) ++first;  // only its trailing gap is in view
        last = GetCellIndexAtPosition(end);
        // A cell that starts exactly at the end is not visible: for a view from 0 to 300 and cells
        // every 100, cell 3 is dropped and `last` becomes 2.
        if (offsets_[last] >= end && last > first) --last;
    }
    std::vector<engine::Ref<ListViewCell>> kept;
    for (auto& cell : active_) {
        if (!cell) continue;
        // Cells that leave the range are recycled before new ones are asked for, so GetCellView
        // can hand them out again in this same pass.
        if (cell->dataIndex >= first && cell->dataIndex <= last)
            kept.push_back(cell);
        else
            Recycle(*cell);
    }
    active_.clear();
    size_t k = 0;
    for (int i = first; i <= last && i >= 0; ++i) {
        // Kept cells are still in index order, so one cursor is enough to merge them with the new
        // ones, and active_ stays sorted.
        if (k < kept.size() && kept[k]->dataIndex == i) {
            active_.push_back(kept[k++]);
            continue;
        }
        ListViewCell* cell = source->GetCellView(*this, i);
        // A missing cell leaves its place empty, and its index is asked for again on the next
        // pass.
        if (!cell) continue;
        // Set only after the source has returned the cell, so while filling it the source must go
        // by the index it was passed.
        cell->dataIndex = i;
        cell->list = this;
        PlaceCell(*cell, i);
        active_.emplace_back(cell);
    }
    updating_ = false;
}

std::vector<ListViewCell*> ListView::ActiveCells() const {
    std::vector<ListViewCell*> cells;
    for (const auto& cell : active_)
        if (cell) cells.push_back(cell.get());
    return cells;
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                               TweenType tweenType, float tweenTime, std::function<void()> jumpComplete) {
    // Two movements must not write the scroll position at once, so the newest jump wins, even when
    // it is immediate.
    tween_.Kill();
    if (offsets_.empty()) {
        // There is nothing to scroll to, but a caller waiting for the end of the jump is still
        // told.
        if (jumpComplete) jumpComplete();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    float extent = sizes_[dataIndex] + (useSpacing ? spacing : 0.0f);
    // For a cell of size 100 at 400, a view of 300, both offsets 0.5 and no spacing: 400 + 50 -
    // 150 = 300.
    float target = offsets_[dataIndex] + extent * cellOffset - ViewSize() * scrollerOffset;
    // Near the ends the clamp wins over the wanted alignment: centring cell 0 with the same sizes
    // gives -100, which becomes 0.
    target = ClampToRange(target, 0.0f, ScrollSize());
    // Otherwise the ScrollRect's own movement would go on and pull against the jump.
    if (scroll_) scroll_->StopMovement();
    if (tweenType == TweenType::Immediate || tweenTime <= 0.0f) {
        SetScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return;
    }
    engine::Ref<ListView> self(this);
    tween_ = Tweens::Float(ScrollPosition(), target, tweenTime, [self](float v) {
                 if (self) self->SetScrollPosition(v);
             })
                 .SetEase(tweenType == TweenType::Linear ? Ease::Linear : Ease::OutQuad)
                 .SetUpdate(TweenUpdate::RealTime)
                 .SetTarget(this);
    if (jumpComplete) tween_.OnComplete(std::move(jumpComplete));
}

void ListView::Snap() {
    if (offsets_.empty()) return;
    // The watch point is held within the content, so a list pulled past an end picks the cell at
    // that end.
    int index = GetCellIndexAtPosition(ClampToRange(ScrollPosition() + ViewSize() * snapWatchOffset, 0.0f, ContentSize()));
    engine::Ref<ListView> self(this);
    JumpToDataIndex(index, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType, snapTweenTime,
                    [self, index] {
                        // The movement may take some time, so the list is tested again when it
                        // ends.
                        if (!self) return;
                        self->scrollerSnapped.Invoke(index);
                        int perCopy = self->NumberOfCells() / std::max(1, self->dataNumberMuti);
                        // Reached when there are fewer cells than copies, or when a listener of
                        // scrollerSnapped has emptied the list. The remainder by 0 below would be
                        // undefined, so DragEndEvent is not raised.
                        if (perCopy <= 0) return;
                        // With 30 cells in 3 copies, one copy has 10; snapped cell 28 and
                        // centerNumber 2 give 30 % 10 = 0.
                        int chosen = (index + self->centerNumber) % perCopy;
                        // In C++ the remainder takes the sign of the left side: cell 1 with
                        // centerNumber -3 gives -2, which becomes 8 in a copy of 10.
                        if (chosen < 0) chosen += perCopy;
                        self->DragEndEvent.Invoke(chosen);
                    });
}

void ListView::LateUpdate() {
    if (!scroll_) return;
    if (scroll_->isDragging()) {
        // A drag takes over from a running jump or snap, and any snap still waiting is dropped
        // with it.
        if (tween_.IsActive()) tween_.Kill();
        wasDragging_ = true;
        snapPending_ = false;
    } else if (wasDragging_) {
        wasDragging_ = false;
        snapPending_ = snapping;
    }
    if (snapPending_ && !tween_.IsActive()) {
        engine::Vector2 v = scroll_->velocity();
        if (std::fabs(AlongAxis(v.x, v.y)) <= snapVelocityThreshold) {
            // Cleared before the call, because an immediate snap raises its events inside Snap and
            // a listener may ask IsSnapPending.
            snapPending_ = false;
            Snap();
        }
    }
    // Catches moves of the content that have not led to an update yet, such as one dropped during
    // a nested pass.
    if (ScrollPosition() != lastPosition_) UpdateVisibleCells();
}

// Describes the public settings and both events. The layout, the cell pool and the drag state are
// left out, since they are built up at run time.
void ListView::Describe(engine::TypeBuilder<ListView>& t) {
    t.Base<engine::Script>();
    t.Field("scrollDirection", &ListView::scrollDirection);
    t.Field("spacing", &ListView::spacing);
    t.Field("lookAhead", &ListView::lookAhead);
    t.Field("snapping", &ListView::snapping);
    t.Field("snapVelocityThreshold", &ListView::snapVelocityThreshold);
    t.Field("snapWatchOffset", &ListView::snapWatchOffset);
    t.Field("snapJumpToOffset", &ListView::snapJumpToOffset);
    t.Field("snapCellCenterOffset", &ListView::snapCellCenterOffset);
    t.Field("snapUseCellSpacing", &ListView::snapUseCellSpacing);
    t.Field("snapTweenType", &ListView::snapTweenType);
    t.Field("snapTweenTime", &ListView::snapTweenTime);
    t.Field("centerNumber", &ListView::centerNumber);
    t.Field("dataNumberMuti", &ListView::dataNumberMuti);
    t.Field("DragEndEvent", &ListView::DragEndEvent);
    t.Field("scrollerSnapped", &ListView::scrollerSnapped);
}

}  // namespace kits
