#pragma once
// Unlock every car of the garage at once.
#include "core/records/Car.h"
#include "economy/unlock/UnlockAllItems_LimitGood.h"

namespace ozm {
class Garage;
}

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<Car> {
public:
    engine::Ref<ozm::Garage> targetGarage;

    void UnlockAllSuccess() override;

    static void Describe(engine::TypeBuilder<UnlockAllItems_Cars>& t);
};
