#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/GameDataExtensions.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "tools/tests/CareerFixture.h"
#include "tools/tests/ShippedCareerLevels.h"

namespace career_test {
namespace {

// Stars the autopilot earns in each level with every car from a fresh store: all three, except
// where a task is "Hold top speed for 5 seconds.", which no yard is long enough for, or "Drive a
// fully upgraded car.", which a stock car can't earn. A level missing here is asked for star 1 only.
const std::map<int, int> kStarsEarned = {
    {1, 3},  {2, 3},  {3, 3},  {4, 2},  {5, 3},  {6, 3},  {7, 2},  {8, 3},  {9, 3},  {10, 3},
    {11, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 2}, {16, 3}, {17, 3}, {18, 2}, {19, 3}, {20, 3},
    {21, 3}, {22, 3}, {23, 3}, {24, 3}, {25, 3}, {26, 2}, {27, 3}, {28, 3}, {29, 2}, {30, 2},
    {31, 3}, {32, 3}, {33, 3}, {34, 3}, {35, 2}, {36, 3}, {37, 2}, {38, 3}, {39, 3}, {40, 2}};

class EveryCareerLevel : public ::testing::TestWithParam<std::tuple<int, const char*>>, protected CareerFixture {};

// Each level, played by the autopilot from a fresh store with each car: won in time with star 1,
// the result stored the moment it was paid.
TEST_P(EveryCareerLevel, IsWonInTimeAndTheResultIsStored) {
    const int n = std::get<0>(GetParam());
    const std::string key = "level" + std::to_string(n);
    engine::Prefs::SetString("UserData_nowcar", std::get<1>(GetParam()));
    ASSERT_TRUE(Load(n));
    const float limit = record(n)->Time;
    const int moneyBefore = engine::Prefs::GetInt("UserData_money", 500);
    tw.Step(1, kFrame);  // the level's mission tree is built
    const int checkPoints = MainRouteCheckPoints();
    kits::CarController* car = LevelRuleLink::Running() ? LevelRuleLink::Running()->PlayerCar() : nullptr;
    ASSERT_TRUE(car && car->rigid());
    auto* contacts = car->rigid()->gameObject()->AddComponent<TrafficContacts>();

    double took = PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won) << "after " << took << " s";
    EXPECT_LT(took, limit);
    // Traffic is waited for or driven round, never touched.
    EXPECT_EQ(contacts->hits, 0);
    EXPECT_GT(rule->time, 0.0f);
    InGameMission* m = mission();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->star1);
    const int stars = m->star1 + m->star2 + m->star3;
    if (auto known = kStarsEarned.find(n); known != kStarsEarned.end()) {
        EXPECT_EQ(stars, known->second);
    }

    EXPECT_EQ(engine::Prefs::GetInt(key + "_nowStars", 0), stars);
    EXPECT_EQ(engine::Prefs::GetInt(key + "_mission1complete", 0), 1);
    // The win unlocks the next level; the last one has none to unlock and says so.
    if (GameDataExtensions::ExistKey("level" + std::to_string(n + 1)))
        EXPECT_EQ(engine::Prefs::GetInt("level" + std::to_string(n + 1) + "_isunlcok", 0), 1);
    else
        EXPECT_TRUE(tw.log().Contains(" Last Level"));
    // First wins pay each earned star's first and repeat bonus; check points pay on top.
    auto r = record(n);
    int coins = (m->star1 ? r->mission1bouns + r->mission1exBouns : 0) +
                (m->star2 ? r->mission2bouns + r->mission2exBouns : 0) +
                (m->star3 ? r->mission3bouns + r->mission3exBouns : 0);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", 0),
              moneyBefore + coins + checkPoints * rule->checkPointReward);
    EXPECT_EQ(ReportCount("won with " + std::to_string(stars) + " star"), 1);
    std::printf("level %2d, %s: won in %5.1f s of %3.0f s with %d star%s; %d traffic cars, %d hit\n", n,
                std::get<1>(GetParam()), took, limit, stars, stars == 1 ? "" : "s", trafficSeen.count(),
                contacts->hits);
}

INSTANTIATE_TEST_SUITE_P(Career, EveryCareerLevel,
                         ::testing::Combine(::testing::ValuesIn(ShippedCareerLevels()),
                                            ::testing::Values("car1", "car2", "car3", "car4", "car5", "car6",
                                                              "car7", "car8")),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

class CareerReport : public ::testing::Test, protected CareerFixture {
protected:
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        const std::string prefix = MissionEventLog::kPrefix;
        for (const auto& e : tw.log().Entries())
            if (e.message.rfind(prefix, 0) == 0) out.push_back(e.message.substr(e.message.find("] ") + 2));
        return out;
    }
};

// What --autoplay prints for level 1: every node's start and completion in order (the tips that
// the autopilot taps away included), the indicators' star with the tip it opens, the hazard
// lights' star, the hold in the bay by quarters, the main star and the win.
TEST_F(CareerReport, TellsLevelOneEventByEvent) {
    ASSERT_TRUE(Load(1));
    PlayOut();
    const std::vector<std::string> expected = {
        "level 1 started",      "started Start",          "completed Start",
        "started (Level1Tip1)", "completed (Level1Tip1)", "started Gate1",
        "started (Level1Tip3)", "star 2 earned",          "completed (Level1Tip3)",
        "star 3 earned",        "completed Gate1",        "started (Level1Tip2)",
        "completed (Level1Tip2)", "started Bay",          "parking in Bay 25%",
        "parking in Bay 50%",   "parking in Bay 75%",     "parked in Bay",
        "completed Bay",        "started Success",        "star 1 earned",
        "won with 3 stars and 460 coins"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(pilot->tipsClosed, 3);

    // Each line is stamped with the seconds since the level started, rising from 0.
    std::vector<double> stamps;
    for (const auto& e : tw.log().Entries())
        if (e.message.rfind(MissionEventLog::kPrefix, 0) == 0)
            stamps.push_back(std::stod(e.message.substr(e.message.find('[') + 1)));
    ASSERT_EQ(stamps.size(), expected.size());
    EXPECT_EQ(stamps.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));
    EXPECT_GT(stamps.back(), 5.0);
    EXPECT_LT(stamps.back(), record(1)->Time.get());
}

// Level 4's side job runs beside the main route from the start: its red gate is on the arrow's
// side list, and the autopilot, which follows the main mission only, leaves it for the player.
TEST_F(CareerReport, LeavesLevelFoursSideJobToThePlayer) {
    ASSERT_TRUE(Load(4));
    tw.StepSeconds(1, kFrame);
    ASSERT_EQ(mission()->othertarget.size(), 1u);
    engine::Transform* side = mission()->othertarget[0].get();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->gameObject()->name, "SideGate--Running...");
    PlayOut();
    EXPECT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    EXPECT_EQ(ReportCount("completed SideGate"), 0);
}

}  // namespace
}  // namespace career_test
