/*
 * Exposes the cell's index and its redraw method to reflection, on top of what engine::Script
 * describes.
 */
#include "kits/listview/ListViewCell.h"

#include "engine/reflect/TypeBuilder.h"

namespace kits {

void ListViewCell::Describe(engine::TypeBuilder<ListViewCell>& t) {
    t.Base<engine::Script>();
    t.Field("dataIndex", &ListViewCell::dataIndex);
    t.Method("RefreshCellView", &ListViewCell::RefreshCellView);
}

}  // namespace kits
