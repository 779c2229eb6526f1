#pragma once
// A cell of the garage's car list: the car's icon, a lock while it is not owned, and a gift badge
// when it can be had as a gift. A tap centres the car, then the garage shows it.
#include <memory>

#include "core/records/Car.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kits/listview/ListViewCell.h"

namespace engine {
class Image;
}
namespace ozm {
class Garage;
}

class BuyCarItemView : public kits::ListViewCell {
public:
    static constexpr const char* kIconFolder = "Icon/CarIcons/";

    std::shared_ptr<Car> data;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> giftImage;
    engine::Ref<ozm::Garage> garage;
    int number = 0;   // index within one copy of the cars
    int _number = 0;  // number at the moment of a tap

    void SetData(std::shared_ptr<Car> car);
    void RefreshCellView() override;
    void SetLock(bool isLock);
    void OnClick();
    void JumpOver();

    static void Describe(engine::TypeBuilder<BuyCarItemView>& t);
};
