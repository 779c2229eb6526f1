#include <gtest/gtest.h>

#include <algorithm>

#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "tools/tests/CareerFixture.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"

namespace career_test {
namespace {

class CareerTraffic : public ::testing::TestWithParam<int>, protected CareerFixture {
protected:
    int LiveCars() const {
        EasyTrafficSystem* system = rule ? rule->trafficSystem.get() : nullptr;
        if (!system) return 0;
        return static_cast<int>(std::count_if(system->npcList.begin(), system->npcList.end(),
                                              [](const auto& car) { return static_cast<bool>(car); }));
    }
};

// The levels with a ring road: traffic drives it while the autopilot plays, and the level is won
// without a single traffic car hit.
TEST_P(CareerTraffic, DrivesRoundTheCourseAndIsNeverHit) {
    ASSERT_TRUE(Load(GetParam()));
    ASSERT_TRUE(PlayUntil([&] { return LiveCars() > 0; }, 20)) << "no traffic car came out";
    PlayOut();
    EXPECT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->npcHitTimes, 0);
}

INSTANTIATE_TEST_SUITE_P(RingRoads, CareerTraffic, ::testing::Values(1, 2, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace career_test
