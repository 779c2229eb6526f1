/*
 * Checks how a mission item runs, rests and resets, and how a trigger starts and hides the item it
 * points to. A counting item stands in for a real one and records the two hooks the base class
 * calls. Time moves only when the test world is stepped, so each delay is checked just before and
 * just after it ends. The trigger's enter and exit methods are called directly, without physics.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/LayerNames.h"
#include "engine/testing/TestWorld.h"
#include "levels/LevelsTypes.h"
#include "levels/nodes/MissionItem.h"
#include "levels/nodes/MissionTrigger.h"

using engine::GameObject;

namespace {

// Both overrides count without calling the base, so the tests see when the hooks run and nothing
// else happens in them.
class CountingItem : public MissionItem {
public:
    int inits = 0;
    int hides = 0;
    void MissionInit() override { ++inits; }
    void HideMission() override { ++hides; }
    static void Describe(engine::TypeBuilder<CountingItem>& t) { t.Base<MissionItem>(); }
};

class MissionItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterLevelsTypes(engine::TypeRegistry::Global());
        // The type is local to this file, so it is registered here, before AddComponent asks for
        // it.
        engine::TypeRegistry::Global().Register<CountingItem>("CountingItem");
        item = GameObject::Create("Bay")->AddComponent<CountingItem>();
        // The item's first frame runs its initialisation, which is why the tests begin with inits
        // at 1.
        tw.Step();
    }
    engine::TestWorld tw;
    CountingItem* item = nullptr;
};

TEST_F(MissionItemTest, ACompletedItemRestsIgnoresStartsThenResetsItself) {
    EXPECT_EQ(item->inits, 1);
    item->MissionStart();
    EXPECT_EQ(item->gameObject()->name, "Bay--Running");
    EXPECT_TRUE(item->isActive);
    item->MissionComplete();
    EXPECT_EQ(item->gameObject()->name, "Bay--Wait");
    EXPECT_TRUE(item->isWait);
    EXPECT_TRUE(item->isComplete);
    EXPECT_FALSE(item->isActive);

    item->MissionStart();  // resting: ignored
    EXPECT_EQ(item->gameObject()->name, "Bay--Wait");
    EXPECT_FALSE(item->isActive);

    // 9.9 s is just short of the 10 s rest, and 0.2 s more takes it to 10.1 s. The reset runs
    // MissionInit again, so inits goes from 1 to 2.
    tw.StepSeconds(9.9);
    EXPECT_TRUE(item->isWait);
    EXPECT_EQ(item->inits, 1);
    tw.StepSeconds(0.2);
    EXPECT_FALSE(item->isWait);
    EXPECT_EQ(item->gameObject()->name, "Bay");
    EXPECT_EQ(item->inits, 2);
    EXPECT_TRUE(item->isComplete);  // stays set
    item->MissionStart();
    EXPECT_TRUE(item->isActive);
}

TEST_F(MissionItemTest, TheRestRunsOnGameTime) {
    item->waitResetTime = 1;
    item->MissionComplete();
    // Frames go on while game time stands still, so 3 s of stepping do not use up the 1 s rest.
    // The scale is static, and setting it back to 1 also restores it for later tests.
    engine::Time::timeScale = 0;
    tw.StepSeconds(3);
    EXPECT_TRUE(item->isWait);
    engine::Time::timeScale = 1;
    tw.StepSeconds(1.1);
    EXPECT_FALSE(item->isWait);
}

TEST_F(MissionItemTest, ACopyIsActiveUnderItsParentWithAClearedPose) {
    GameObject* original = GameObject::Create("Cone");
    original->transform()->SetLocalPosition({4, 5, 6});
    original->transform()->SetLocalScale({2, 2, 2});
    // The original is inactive, moved and scaled, so an active copy with a plain pose shows that
    // CopyObj sets all of this itself.
    original->SetActive(false);
    GameObject* copy = item->CopyObj(original, item->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), item->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3());
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(1, 1, 1));
}

class MissionTriggerTest : public MissionItemTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it registers the types and makes the item that the
        // trigger is given.
        MissionItemTest::SetUp();
        engine::LayerNames::SetLayerName(9, "CarCreatTrigger");
        trigger = GameObject::Create("Trigger")->AddComponent<MissionTrigger>();
        trigger->targetMissionItem = item;
        car = GameObject::Create("ParkCube");
        // The trigger knows the car by its layer, so the number must match the one named above.
        car->layer = 9;
    }
    // Layer names are static and would otherwise carry over into other tests.
    void TearDown() override { engine::LayerNames::ResetToDefaults(); }
    MissionTrigger* trigger = nullptr;
    GameObject* car = nullptr;
};

TEST_F(MissionTriggerTest, EntriesInTheFirstThreeSecondsAreIgnored) {
    tw.StepSeconds(2.5);
    trigger->ColliderEntered(car);
    EXPECT_FALSE(item->isActive);
    EXPECT_FALSE(trigger->isPlayerIn);
    // 2.5 s and 0.6 s make 3.1 s, just past the three seconds.
    tw.StepSeconds(0.6);
    GameObject* traffic = GameObject::Create("npc");  // another layer never counts
    trigger->ColliderEntered(traffic);
    EXPECT_FALSE(item->isActive);
    trigger->ColliderEntered(car);
    EXPECT_TRUE(item->isActive);
    EXPECT_TRUE(trigger->isPlayerIn);
}

TEST_F(MissionTriggerTest, TheItemHidesTenSecondsAfterTheLastExit) {
    tw.StepSeconds(3.5);
    trigger->ColliderEntered(car);
    trigger->ColliderExited(car);
    // The exit at 3.5 s sets the hide for 13.5 s, and the return at 9.5 s drops it. The next exit,
    // at 14.5 s, sets it for 24.5 s: none has run at 24.3 s, one has at 24.7 s.
    tw.StepSeconds(6);
    trigger->ColliderEntered(car);  // back within 10 s: the pending hide is dropped
    tw.StepSeconds(5);
    trigger->ColliderExited(car);
    tw.StepSeconds(9.8);
    EXPECT_EQ(item->hides, 0);
    tw.StepSeconds(0.4);
    EXPECT_EQ(item->hides, 1);
    EXPECT_FALSE(trigger->isPlayerIn);
}

}  // namespace
