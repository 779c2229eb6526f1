#include <gtest/gtest.h>

#include "engine/ui/graphics/Text.h"
#include "levels/hud/CarParkUICtrl.h"
#include "tools/tests/CareerFixture.h"

namespace career_test {
namespace {

class CareerFailure : public ::testing::Test, protected CareerFixture {
protected:
    std::string InfoLine() const {
        auto* hud = engine::FindObjectOfType<CarParkUICtrl>();
        return hud && hud->infoText ? hud->infoText->text : "";
    }
    // The level is over and stays so: nothing is paid or unlocked afterwards.
    void ExpectFailedForGood(int level) {
        EXPECT_EQ(report->outcome, MissionEventLog::Outcome::Failed);
        tw.StepSeconds(20, kFrame);
        EXPECT_EQ(rule->levelEnd(), CarParkGameRule::LevelEnd::Failed);
        EXPECT_EQ(ReportCount("failed"), 1);
        EXPECT_EQ(ReportCount("won with"), 0);
        EXPECT_FALSE(engine::Prefs::HasKey("UserData_money"));
        EXPECT_NE(engine::Prefs::GetInt("level" + std::to_string(level + 1) + "_isunlcok", 0), 1);
        auto* hud = engine::FindObjectOfType<CarParkUICtrl>();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(hud->isShowFail);
    }
};

TEST_F(CareerFailure, RunningOutOfTimeFailsTheLevelOnce) {
    engine::Prefs::SetFloat("level1_Time", 8);  // too short to reach the bay
    ASSERT_TRUE(Load(1));
    PlayOut(60);
    EXPECT_EQ(InfoLine(), "Time Out!");
    ExpectFailedForGood(1);
}

TEST_F(CareerFailure, DrivingIntoThePondFailsTheLevel) {
    ASSERT_TRUE(Load(9));
    ASSERT_TRUE(PlayUntil([&] { return pilot->phase == Autopilot::Phase::Driving; }, 10));
    pilot->DriveTo({35, 0, 85});  // the middle of the pond
    PlayOut(60);
    EXPECT_EQ(InfoLine(), "Accident!");
    ExpectFailedForGood(9);
}

TEST_F(CareerFailure, AHitBetweenTheWaitingCoachesLosesTheNoHitStar) {
    ASSERT_TRUE(Load(5));
    ASSERT_TRUE(PlayUntil([&] { return pilot->phase == Autopilot::Phase::Driving; }, 10));
    ASSERT_TRUE(mission()->star3);  // "Do not hit anything." holds until a hit
    // Straight into a waiting coach, hard: the autopilot is told to barely brake.
    pilot->cruiseSpeed = 10;
    pilot->brakeDeceleration = 30;
    pilot->DriveTo({40, 0, 84.2f});
    EXPECT_TRUE(PlayUntil([&] { return !mission()->star3; }, 40));
    EXPECT_GE(mission()->totalHitTimes, 1);
    tw.Step(1, kFrame);  // the report looks once a frame
    EXPECT_EQ(ReportCount("star 3 lost"), 1);
    EXPECT_EQ(report->outcome, MissionEventLog::Outcome::Running);  // a lost star does not end the level
}

}  // namespace
}  // namespace career_test
