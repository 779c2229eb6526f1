#pragma once
// The page model of a paged promotion list: the current page and the page count, set and
// stepped from code with the page kept in range, and an event raised on every page set. The
// list's drag handling and its glide to the page build on this.
#include "engine/core/Event.h"
#include "engine/core/Script.h"

class PromotScrollListPageSelect : public engine::Script {
public:
    engine::Event pageChangeEvent;

    int nowPage() const { return _nowPage; }
    int maxPage() const { return _maxPage; }
    // A change keeps the count at least 1 and the current page inside it.
    void SetMaxPageValue(int value);
    // Clamps to 0 … maxPage − 1, stores it and raises pageChangeEvent, also when nothing changed.
    void SetAndClampNowPageIndex(int pageIndex);
    void PageStep(int step) { SetAndClampNowPageIndex(_nowPage + step); }
    void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }

    static void Describe(engine::TypeBuilder<PromotScrollListPageSelect>& t);

private:
    int _nowPage = 0;
    int _maxPage = 5;
};
