/*
 * Starts the driving scene through the shared fixture and checks what the level rule has set up
 * after its first frame: vehicle, level, camera, clock, a stored preference and the HUD's named
 * tweens.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "levels/tests/LevelRuleFixture.h"
#include "ui/TwoStateButton.h"
#include "vehicles/camera/SmoothFollow.h"

using engine::GameObject;
using engine::LogLevel;

namespace ruletest {
namespace {

using LevelStart = LevelRuleTest;

TEST_F(LevelStart, TheShippedSceneLoadsItsLevelAndVehicleAndStartsInTheBackCameraView) {
    StartLevel();
    // One logged error anywhere in start-up fails the test and prints its message.
    for (const auto& e : tw.log().Entries()) EXPECT_NE(e.level, LogLevel::Error) << e.message;
    ASSERT_NE(rule->vehicle(), nullptr);
    EXPECT_EQ(rule->vehicle()->name, "TestBus(Clone)");
    EXPECT_NE(GameObject::Find("Level2(Clone)"), nullptr);
    EXPECT_TRUE(rule->userCar);
    SmoothFollow* rig = rule->followCamera.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->target.get(), rule->vehicle()->transform());
    EXPECT_EQ(rule->nowCameraName, "CarBack");
    ASSERT_TRUE(rig->nowFollowData);
    EXPECT_EQ(rig->nowFollowData->name, "CarBack");
    // The 60 s come from the test's level 2 data; the rule's first frame has already taken 1/60 s
    // off.
    EXPECT_NEAR(rule->time, 60.0f - static_cast<float>(kFrame), 1e-4f);
    EXPECT_EQ(engine::Prefs::GetInt("PLayLevel2"), 1);
    // Tween also searches inactive objects, so panels still hidden at the start are found.
    for (const char* name :
         {"win", "Fail", "Pause", "ShowInfo", "taskPanel", "ArrowInCab", "winOver", "winOverButton", "Star1",
          "Star2", "Star3", "BestStar1", "BestStar2", "BestStar3", "parkInfo"})
        EXPECT_NE(Tween(name), nullptr) << name;
}

}  // namespace
}  // namespace ruletest
