#pragma once
// The data source of one of the garage's snapping lists: its source records repeated
// `dataNumberMuti` times (the list's own setting) so the player can scroll on past either end of
// one copy, and recycled cells of one template filled with them. `data` stays empty until the
// controller starts; refreshes before that only redraw the visible cells.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/log/Log.h"
#include "kits/listview/IListViewDataSource.h"
#include "kits/listview/ListView.h"

namespace ozm {
class Garage;
}

template <class Record, class Cell>
class GarageListSource : public engine::Script, public kits::IListViewDataSource {
public:
    engine::Ref<kits::ListView> scroller;
    engine::Ref<Cell> cellTemplate;
    engine::Ref<ozm::Garage> garage;
    float CellViewSize = 113.0f;
    std::vector<std::shared_ptr<Record>> data;

    bool hasData() const { return started_; }
    int copies() const { return scroller ? std::max(1, scroller->dataNumberMuti) : 1; }
    // Entries of one copy of the source list.
    int perCopy() const { return static_cast<int>(data.size()) / copies(); }

    void Start() override {
        if (!scroller) {
            engine::LogError(gameObject()->name + ": no list view", this);
            return;
        }
        started_ = true;
        scroller->SetDataSource(this);
        Rebuild();
        scroller->ReloadData();
    }

    int GetNumberOfCells(kits::ListView&) override { return static_cast<int>(data.size()); }
    float GetCellViewSize(kits::ListView&, int) override { return CellViewSize; }
    kits::ListViewCell* GetCellView(kits::ListView& list, int dataIndex) override {
        auto* cell = static_cast<Cell*>(list.GetCellView(cellTemplate.get()));
        if (!cell) return nullptr;
        const int n = std::max(1, perCopy());
        cell->gameObject()->name = "Cell_" + std::to_string(dataIndex) + "_" + std::to_string(dataIndex % n);
        cell->number = dataIndex % n;
        cell->garage = garage;
        if (dataIndex >= 0 && dataIndex < static_cast<int>(data.size())) cell->SetData(data[dataIndex]);
        return cell;
    }

    // Centres item `item` of the middle copy at once (no tween).
    void JumpTo(int item) {
        if (!started_ || !scroller) return;
        scroller->JumpToDataIndex(item + perCopy() * (copies() / 2) - scroller->centerNumber,
                                  scroller->snapJumpToOffset, scroller->snapCellCenterOffset,
                                  scroller->snapUseCellSpacing);
    }

protected:
    // The records one copy is made of.
    virtual std::vector<std::shared_ptr<Record>> SourceList() = 0;

    void Rebuild() {
        data.clear();
        const std::vector<std::shared_ptr<Record>> source = SourceList();
        for (int c = 0; c < copies(); ++c) data.insert(data.end(), source.begin(), source.end());
    }
    void Fresh(bool reload) {
        if (started_) {
            Rebuild();
            if (reload && scroller) scroller->ReloadData();
        }
        if (scroller) scroller->RefreshActiveCellViews();
    }

    template <class D>
    static void DescribeSource(engine::TypeBuilder<D>& t) {
        t.template Base<engine::Script>();
        t.Field("scroller", &D::scroller);
        t.Field("cellTemplate", &D::cellTemplate);
        t.Field("garage", &D::garage);
        t.Field("CellViewSize", &D::CellViewSize);
    }

private:
    bool started_ = false;
};
