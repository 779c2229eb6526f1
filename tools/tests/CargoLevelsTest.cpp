#include <gtest/gtest.h>

#include <string>

#include "kits/vehicle/CarController.h"
#include "levels/props/RandomItem.h"
#include "tools/tests/CareerFixture.h"
#include "vehicles/Velmora.h"
#include "vehicles/crane/CranControlAI.h"
#include "vehicles/forklift/ForkliftAI.h"
#include "vehicles/trailers/ItemsShow.h"
#include "vehicles/trailers/Trailer.h"

namespace career_test {
namespace {

// The cargo levels as the autopilot plays them: the load really travels. A forklift level ends
// with the forklift's pallet in the truck's own cargo slot; a crane level with the crane's load on
// a spot of the flatbed, the flatbed unhooked and left in the drop zone.
class CargoLevel : public ::testing::TestWithParam<int>, protected CareerFixture {};

TEST_P(CargoLevel, TheLoadArrivesWhereItWasTaken) {
    ASSERT_TRUE(Load(GetParam()));
    tw.Step(2, kFrame);
    auto* crane = engine::FindObjectOfType<CranControlAI>(true);
    auto* forklift = engine::FindObjectOfType<ForkliftAI>(true);
    ASSERT_TRUE(crane || forklift);
    PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    kits::CarController* car = rule->PlayerCar();
    ASSERT_NE(car, nullptr);

    if (forklift) {
        ASSERT_TRUE(forklift->randomItem && forklift->randomItem->item);
        engine::Transform* slot = forklift->randomItem->item->transform()->parent();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject()->name, ForkliftAI::kItemSlotName);
        EXPECT_TRUE(slot->IsChildOf(car->transform()));
        return;
    }
    auto* load = dynamic_cast<RandomItem*>(crane->items.get());
    ASSERT_TRUE(load && load->item);
    engine::GameObject* flatbed = engine::GameObject::Find(CranControlAI::kTrailerName);
    ASSERT_NE(flatbed, nullptr);
    auto* trailer = flatbed->GetComponent<Trailer>();
    ASSERT_TRUE(trailer && trailer->itemsShow);
    EXPECT_EQ(load->item->transform()->parent(), trailer->itemsShow->transform());
    EXPECT_FALSE(car->GetComponent<Velmora>()->nowConnetBody) << "the flatbed stays hooked on";
    EXPECT_EQ(ReportCount("completed DropZone"), 1);
}

// 20: the forklift; 28 and 36: the crane onto a flatbed hooked on at the start.
INSTANTIATE_TEST_SUITE_P(Cargo, CargoLevel, ::testing::Values(20, 28, 36),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace career_test
