/*
 * Feeds the car list with the garage's whole car vector, locked cars included; without a garage
 * the list is empty.
 */
#include "economy/garage/lists/BuyCarControl.h"

#include "economy/garage/Garage.h"
#include "engine/reflect/TypeBuilder.h"

std::vector<std::shared_ptr<Car>> BuyCarControl::SourceList() {
    return garage ? garage->cars : std::vector<std::shared_ptr<Car>>();
}

void BuyCarControl::Describe(engine::TypeBuilder<BuyCarControl>& t) {
    DescribeSource(t);
    t.Method("freshData", &BuyCarControl::freshData);
    t.Method("JumpTo", &BuyCarControl::JumpTo);
}
