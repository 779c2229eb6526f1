/*
 * Feeds the wheel list from the car on show, asked for anew at each rebuild; without a garage or a
 * car the list is empty.
 */
#include "economy/garage/lists/WheelItemControl.h"

#include "economy/garage/Garage.h"
#include "engine/reflect/TypeBuilder.h"

std::vector<std::shared_ptr<Item>> WheelItemControl::SourceList() {
    std::shared_ptr<Car> car = garage ? garage->GetNowCar() : nullptr;
    if (!car) return {};
    return car->wheel_list.items();
}

void WheelItemControl::Describe(engine::TypeBuilder<WheelItemControl>& t) {
    DescribeSource(t);
    t.Method("FreshView", &WheelItemControl::FreshView);
    t.Method("JumpTo", &WheelItemControl::JumpTo);
}
