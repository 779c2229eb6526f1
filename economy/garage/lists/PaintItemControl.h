#pragma once
// The data source of the garage's paint list: the paints of the car on show, repeated.
#include "core/records/Item.h"
#include "economy/garage/lists/CarItemsView.h"
#include "economy/garage/lists/GarageListSource.h"

class PaintItemControl : public GarageListSource<Item, CarItemsView> {
public:
    // Rebuilds the data for the car on show (once started), reloads the list when asked (another
    // car) and redraws the visible cells.
    void FreshView(bool reloadData) { Fresh(reloadData); }

    static void Describe(engine::TypeBuilder<PaintItemControl>& t);

protected:
    std::vector<std::shared_ptr<Item>> SourceList() override;
};
