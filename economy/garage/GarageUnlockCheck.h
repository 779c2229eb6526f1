#pragma once
// The garage's four badges, each telling that something on its tab can be had now: a paint, a
// wheel, an upgrade (by rewarded video) for the car on show, and a car for coins or a video.
// Refreshed at the first frame and then five times a second of game time (not while paused).
#include <memory>
#include <vector>

#include "core/records/Car.h"
#include "core/records/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace ozm {
class Garage;
}

class GarageUnlockCheck : public engine::Script {
public:
    engine::Ref<ozm::Garage> targetGarage;
    engine::Ref<engine::GameObject> paintUnlockAvailable, tyreUnlockAvailable, upgradeAvailable, buyCarAvailable;
    float freshInterval = 0.2f;
    float freshLeftTime = 0.0f;
    int preCoinCount = -1;
    std::shared_ptr<UserData> userData;
    std::shared_ptr<Car> preCarData;

    void Update() override;
    void FreshState();
    static bool CheckItemUnlock(const std::vector<std::shared_ptr<Item>>& items, int coins);
    static bool CheckUpgrade(const std::shared_ptr<Car>& car, int coins);
    static bool CheckBuyCar(const std::vector<std::shared_ptr<Car>>& cars, int coins);

    static void Describe(engine::TypeBuilder<GarageUnlockCheck>& t);
};
