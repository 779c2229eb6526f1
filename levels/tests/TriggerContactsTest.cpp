/*
 * Drives a box car along x at constant speed through a trigger volume at the origin and checks
 * what the mission components made of the contacts. Each test builds its volume first, then the
 * car, then steps the world in 0.02 s slices, so the moments of entry and exit follow from the box
 * sizes and the speed.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/LayerNames.h"
#include "engine/testing/TestWorld.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/LevelsTypes.h"
#include "levels/nodes/MissionItem.h"
#include "levels/nodes/MissionTrigger.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Replaces HideMission with a counter, without calling the base version, so a test can tell one
// hide from none or several.
class HideCountingItem : public MissionItem {
public:
    int hides = 0;
    void HideMission() override { ++hides; }
    static void Describe(engine::TypeBuilder<HideCountingItem>& t) { t.Base<MissionItem>(); }
};

// The vehicle's parking collider driving along x through volumes placed at the origin.
class TriggerContacts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        engine::RegisterPhysicsTypes(engine::TypeRegistry::Global());
        RegisterLevelsTypes(engine::TypeRegistry::Global());
        engine::TypeRegistry::Global().Register<HideCountingItem>("HideCountingItem");
        // The index must match the layer DrivingCar gives the car. TearDown resets the names
        // because the table outlives the test.
        engine::LayerNames::SetLayerName(9, "CarCreatTrigger");
    }
    void TearDown() override { engine::LayerNames::ResetToDefaults(); }
    static GameObject* Volume(const char* name) {
        GameObject* g = GameObject::Create(name);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return g;
    }
    // The front starts at x = -3.5 and meets the volume's face at -1 after 2.5 / 4 = 0.625 s. The
    // back leaves the face at +1 after 5.5 / 4 = 1.375 s.
    static GameObject* DrivingCar() {
        GameObject* car = GameObject::Create("ParkCube");
        car->layer = 9;
        car->transform()->SetPosition({-4, 0, 0});
        car->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        auto* body = car->AddComponent<engine::Rigidbody>();
        // With gravity on, the car would fall away from the volume's height.
        body->SetUseGravity(false);
        body->SetVelocity({4, 0, 0});
        return car;
    }
    void Drive(double seconds) { tw.StepSeconds(seconds, 0.02); }
    engine::TestWorld tw;
};

TEST_F(TriggerContacts, DrivingThroughARunningGateCompletesIt) {
    GameObject* level = GameObject::Create("Level");
    GameObject* gate = Volume("Gate");
    gate->transform()->SetParent(level->transform(), false);
    auto* guide = gate->AddComponent<GuidePointNode>();
    GameObject* nextObject = GameObject::Create("Next");
    nextObject->transform()->SetParent(level->transform(), false);
    auto* next = nextObject->AddComponent<MissionNode>();
    tw.Step();
    guide->MissionStart();
    DrivingCar();
    Drive(3);
    EXPECT_FALSE(guide->isActive);
    EXPECT_TRUE(next->isActive);
}

TEST_F(TriggerContacts, AnArmedTriggerStartsItsItemAndHidesItAfterTheCarHasLeft) {
    auto* item = GameObject::Create("Bay")->AddComponent<HideCountingItem>();
    auto* trigger = Volume("Trigger")->AddComponent<MissionTrigger>();
    trigger->targetMissionItem = item;
    trigger->delayStartTime = 0.5f;
    trigger->delayInvokeTime = 1.0f;
    DrivingCar();
    // Entry at 0.625 s plus the 0.5 s start delay gives 1.125 s, just inside this 1.2 s drive.
    Drive(1.2);  // in at about 0.6 s
    EXPECT_TRUE(item->isActive);
    EXPECT_TRUE(trigger->isPlayerIn);
    // The clock now reaches 2.7 s, past the expected hide at 1.375 + 1.0 = 2.375 s.
    Drive(1.5);  // out at about 1.4 s, hidden a second later
    EXPECT_FALSE(trigger->isPlayerIn);
    EXPECT_EQ(item->hides, 1);
}

}  // namespace
