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

    // The garage hands itself and its own car list over on every refresh of its page; after an
    // unlock the offer redraws the page through the garage's "FreashPage".
    void SetGarage(ozm::Garage* garage, std::vector<std::shared_ptr<Car>> cars);
    void UnlockAllSuccess() override;

    static void Describe(engine::TypeBuilder<UnlockAllItems_Cars>& t);
};
