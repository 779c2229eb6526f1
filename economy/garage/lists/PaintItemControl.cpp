/*
 * Feeds the paint list from the car on show, asked for anew at each rebuild; without a garage or a
 * car the list is empty.
 */
#include "economy/garage/lists/PaintItemControl.h"

#include "economy/garage/Garage.h"
#include "engine/reflect/TypeBuilder.h"

std::vector<std::shared_ptr<Item>> PaintItemControl::SourceList() {
    std::shared_ptr<Car> car = garage ? garage->GetNowCar() : nullptr;
    if (!car) return {};
    return car->paint_list.items();
}

void PaintItemControl::Describe(engine::TypeBuilder<PaintItemControl>& t) {
    DescribeSource(t);
    t.Method("FreshView", &PaintItemControl::FreshView);
    t.Method("JumpTo", &PaintItemControl::JumpTo);
}
