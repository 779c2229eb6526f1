#pragma once
// A tap on a garage list cell: scroll that cell to where the list rests its chosen cell, in a
// linear 0.2 s, then report. Counting back by the list's centre offset, the cells before the
// first ones wrap around to the end of the list.
#include <functional>

#include "kits/listview/ListView.h"
#include "kits/listview/ListViewCell.h"

inline void CenterTappedCell(kits::ListViewCell& cell, std::function<void()> done) {
    kits::ListView* list = cell.list.get();
    if (!list || list->NumberOfCells() <= 0) return;
    int d = cell.dataIndex - list->centerNumber;
    if (d < 0) d += list->NumberOfCells();
    list->JumpToDataIndex(d, list->snapJumpToOffset, list->snapCellCenterOffset, list->snapUseCellSpacing,
                          kits::ListView::TweenType::Linear, 0.2f, std::move(done));
}
