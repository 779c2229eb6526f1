#pragma once
// What a list view asks of whoever owns its data: how many cells, how large each one is, and a
// filled cell for a data index (taken from ListView::GetCellView so cells are recycled).
namespace kits {

class ListView;
class ListViewCell;

class IListViewDataSource {
public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    virtual ListViewCell* GetCellView(ListView& list, int dataIndex) = 0;
};

}  // namespace kits
