/*
 * Keeps a page index within a page count and raises an event when the index is set, with its
 * fields and two of its methods registered for the engine.
 */
#include "services/promotion/PromotScrollListPageSelect.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

void PromotScrollListPageSelect::SetMaxPageValue(int value) {
    if (value == _maxPage) return;
    _maxPage = std::max(1, value);
    // Clamped against the new count: going from 5 pages to 3 while on page 4 moves to page 2.
    SetAndClampNowPageIndex(_nowPage);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex) {
    // std::clamp needs an upper bound no lower than 0, so a count below 1 is treated as 1.
    _nowPage = std::clamp(pageIndex, 0, std::max(1, _maxPage) - 1);
    TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::Describe(engine::TypeBuilder<PromotScrollListPageSelect>& t) {
    t.Base<engine::Script>();
    t.Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent);
    t.Field("nowPage", &PromotScrollListPageSelect::_nowPage);
    t.Field("maxPage", &PromotScrollListPageSelect::_maxPage);
    t.Method("SetAndClampNowPageIndex", &PromotScrollListPageSelect::SetAndClampNowPageIndex);
    t.Method("PageStep", &PromotScrollListPageSelect::PageStep);
}
