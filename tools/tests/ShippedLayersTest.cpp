#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/TagsAndLayers.h"
#include "kits/vehicle/CarController.h"
#include "levels/nodes/MissionItem.h"
#include "tools/tests/CareerFixture.h"

// The shipped table of tags and layers is in place when the game starts, and the shipped
// templates carry the layers that the level code tests by name.
namespace career_test {
namespace {

class ShippedLayers : public ::testing::Test, protected CareerFixture {
protected:
    // The player's vehicle put at a spot, facing +z at `speed` m/s, with nobody at the wheel.
    void Launch(const engine::Vector3& at, float speed) {
        pilot->SetEnabled(false);
        engine::GameObject* car = rule->vehicle();
        ASSERT_NE(car, nullptr);
        engine::Rigidbody* body = rule->userCar->rigid();
        ASSERT_NE(body, nullptr);
        car->transform()->SetPositionAndRotation({at.x, car->transform()->position().y, at.z},
                                                 engine::Quaternion::identity());
        body->SetVelocity({0, 0, speed});
        body->SetAngularVelocity({0, 0, 0});
    }
};

TEST_F(ShippedLayers, TheGameStartsWithTheProjectTable) {
    struct Layer {
        const char* name;
        int index;
    };
    for (Layer l : {Layer{"Default", 0}, Layer{"Water", 4}, Layer{"Vehicle", 8}, Layer{"Ground", 10},
                    Layer{"Shodow", 11}, Layer{"Trigger", 16}, Layer{"CarCreatTrigger", 17}, Layer{"NpcCar", 18}})
        EXPECT_EQ(engine::LayerNames::NameToLayer(l.name), l.index) << l.name;
    for (int unnamed : {3, 6, 7, 19, 31}) EXPECT_EQ(engine::LayerNames::LayerToName(unnamed), "") << unnamed;
    ASSERT_EQ(engine::TagsAndLayers::tags().size(), 16u);
    EXPECT_EQ(engine::TagsAndLayers::tags()[8], "Car Collider");
    ASSERT_EQ(engine::TagsAndLayers::sortingLayers().size(), 2u);
    EXPECT_EQ(engine::TagsAndLayers::sortingLayers()[1].id, 637762035);
}

// Level 4's side-job area carries a mission trigger: the vehicle's footprint, on the layer the
// trigger counts, starts the area's mission item once the trigger's start delay has run out.
TEST_F(ShippedLayers, ASideJobAreaStartsItsMissionItemWhenTheVehicleDrivesIn) {
    ASSERT_TRUE(Load(4));
    MissionItem* item = nullptr;
    for (MissionItem* candidate : engine::FindObjectsOfType<MissionItem>(true))
        if (candidate->nodeName == "SideJobArea") item = candidate;
    ASSERT_NE(item, nullptr);
    tw.StepSeconds(3.5, kFrame);
    EXPECT_FALSE(item->isActive);
    Launch({-35.0f, 0, 44.0f}, 6.0f);
    EXPECT_TRUE(PlayUntil([&] { return item->isActive; }, 5.0));
    EXPECT_EQ(item->gameObject()->name, "SideJobArea--Running");
}

// Level 5's parked cars are other road users: running into one inside the no-hit row counts as
// a hit and as an NPC hit.
TEST_F(ShippedLayers, RunningIntoAParkedCarCountsAnNpcHit) {
    ASSERT_TRUE(Load(5));
    tw.StepSeconds(0.5, kFrame);
    Launch({40.0f, 0, 66.0f}, 9.0f);
    EXPECT_TRUE(PlayUntil([&] { return mission()->npcHitTimes > 0; }, 4.0));
    EXPECT_TRUE(mission()->isInCanNotHitTrigger);
    EXPECT_GE(mission()->totalHitTimes, mission()->npcHitTimes);
}

}  // namespace
}  // namespace career_test
