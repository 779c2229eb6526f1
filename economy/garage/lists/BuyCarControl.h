#pragma once
// The data source of the garage's car list: every car of the garage, repeated.
#include "core/records/Car.h"
#include "economy/garage/lists/BuyCarItemView.h"
#include "economy/garage/lists/GarageListSource.h"

class BuyCarControl : public GarageListSource<Car, BuyCarItemView> {
public:
    // Rebuilds the data from the garage's cars (once started) and redraws the visible cells.
    void freshData() { Fresh(false); }

    static void Describe(engine::TypeBuilder<BuyCarControl>& t);

protected:
    std::vector<std::shared_ptr<Car>> SourceList() override;
};
