#pragma once
// One recycled row or column of a list view. The list hands the same cell object to different
// data indices over time, so a cell keeps nothing of an earlier index: whoever fills it sets every
// field it shows, and answers that arrive later must be matched to what was captured when asked.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace kits {

class ListView;

class ListViewCell : public engine::Script {
public:
    int dataIndex = -1;                // the index the cell shows now
    engine::Ref<ListView> list;        // the list it belongs to

    // Redraw from the cell's current data; the list calls it for every visible cell on refresh.
    virtual void RefreshCellView() {}

    static void Describe(engine::TypeBuilder<ListViewCell>& t);

private:
    friend class ListView;
    engine::Ref<ListViewCell> madeFrom_;  // the template it was cloned from, to reuse it for the same kind
};

}  // namespace kits
