// Free ride on the shipped scenes: entered from the mode panel, driven by the autopilot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/records/UserData.h"
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/widgets/Button.h"
#include "kits/vehicle/CarController.h"
#include "levels/freeride/FreeModeLevel.h"
#include "levels/props/BusParkMission.h"
#include "levels/triggers/ParkArea.h"
#include "vehicles/traffic/NpcCar.h"
#include "tools/tests/CareerFixture.h"

namespace career_test {
namespace {

class FreeRideTown : public ::testing::Test, protected CareerFixture {
protected:
    FreeRideTown() {
        engine::Prefs::SetInt("FristTime_Set", 1);  // past the first start's mode reset
        engine::Prefs::SetInt("FreeModeIsUnLock", 1);
        engine::Prefs::SetInt("isFirstEnterGame", 1);
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    bool Reach(const std::string& scene, double limit = 15.0) {
        return PlayUntil([&] { return Scene() == scene; }, limit);
    }
    bool Tap(const char* path) {
        engine::GameObject* g = nullptr;
        PlayUntil([&] { return (g = engine::GameObject::Find(path)) != nullptr; }, 3.0);
        if (!g) return false;
        tw.Step(1, kFrame);
        g->GetComponent<engine::Button>()->Press();
        return true;
    }
    static std::shared_ptr<UserData> User() { return Main::Sington()->GetUserData(); }
};

// Title, garage, the mode panel's free-ride button, play: the town, with no stamina spent and no
// clock running out; the menu button takes the player back to the title.
TEST_F(FreeRideTown, IsEnteredFromTheModePanelNeverEndsByTimeAndLeavesToTheTitle) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(Reach("Cover"));
    ASSERT_TRUE(Tap("Canvas/Menu/Career"));
    ASSERT_TRUE(Reach("Garage"));
    ASSERT_TRUE(Tap("Canvas/Play"));
    ASSERT_TRUE(Tap("Canvas/ModeSelectPanel(Clone)/Body/FreeRide"));
    const int stamina = PPSystem::Instance()->nowPP;
    ASSERT_TRUE(Tap("Canvas/ModeSelectPanel(Clone)/Body/Play"));
    ASSERT_TRUE(Reach("ingame"));
    tw.Step(2, kFrame);
    rule = LevelRuleLink::Rule();
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->isFreeMode);
    EXPECT_TRUE(engine::GameObject::Find("Level_FreeMode(Clone)") || engine::GameObject::Find("Level_FreeMode"));

    PlayUntil([] { return false; }, 200);  // longer than any career clock
    EXPECT_GT(rule->time, 200.0f);
    EXPECT_FALSE(rule->isFail);
    EXPECT_EQ(rule->levelEnd(), CarParkGameRule::LevelEnd::None);
    EXPECT_EQ(PPSystem::Instance()->nowPP, stamina);

    rule->OnMenu();
    EXPECT_TRUE(Reach("Cover"));
}

// One loop of the town: the autopilot parks the bus at the stop, the passengers board and the stop
// goes; then it takes the chain's next check point and its reward. Fuel burns while it drives, and
// a dry tank brings up the fuel dialog, whose purchase fills it again.
TEST_F(FreeRideTown, TheAutopilotPicksUpAtTheBusStopAndTakesTheNextCheckPoint) {
    engine::Prefs::SetInt("IsFreeMode", 1);
    ASSERT_TRUE(Load(1));
    ASSERT_TRUE(rule->isFreeMode);
    tw.Step(1, kFrame);
    BusParkMission* stop = engine::FindObjectOfType<BusParkMission>();
    ASSERT_NE(stop, nullptr);
    engine::Ref<engine::GameObject> stopObject(stop->transform()->parent()->gameObject());
    ParkArea* bay = stop->GetComponent<ParkArea>();
    ASSERT_NE(bay, nullptr);
    const size_t waiting = stop->list.size();
    EXPECT_GE(waiting, 2u);
    const float fuel = User()->gameOil;

    pilot->ParkIn(bay);
    ASSERT_TRUE(PlayUntil([&] { return stop->detect; }, 90)) << Autopilot::PhaseName(pilot->phase);
    EXPECT_LT(User()->gameOil.get(), fuel);
    ASSERT_TRUE(stop->info);  // the bus's own boarding path
    pilot->DriveTo(pilot->vehicle()->transform()->position());  // wait at the stop
    const float boardingFrom = engine::Time::time;
    ASSERT_TRUE(PlayUntil([&] { return !stopObject; }, 60));
    EXPECT_GE(engine::Time::time - boardingFrom, 2.0f * static_cast<float>(waiting - 1));

    // The way to the stop may have passed a gate already; the next one pays on top.
    const int money = User()->money;
    const int taken = rule->freeModeCheckPointNumber;
    pilot->FollowMission();
    ASSERT_TRUE(PlayUntil([&] { return rule->freeModeCheckPointNumber > taken; }, 120));
    EXPECT_EQ(User()->money.get(), money + rule->freeModeMissionReward);

    // The tank runs dry under throttle: the dialog; coins fill it; driving goes on.
    User()->money = 20000;
    User()->gameOil = 0.5f;
    ASSERT_TRUE(PlayUntil([] { return engine::FindObjectOfType<OilAddCanvas>() != nullptr; }, 20));
    engine::FindObjectOfType<OilAddCanvas>()->OnCashBuy();
    tw.Step(2, kFrame);
    EXPECT_GT(User()->gameOil.get(), 50.0f);
    EXPECT_FALSE(rule->isFail);
}

// Distance on the ground from the town's tile road's centre line: x = 0 up to z = 195, a quarter
// turn of radius 65 round (65, 195), then z = 260 eastwards.
float FromTownRoad(const engine::Vector3& p) {
    if (p.z <= 195) return std::fabs(p.x);
    if (p.x >= 65) return std::fabs(p.z - 260);
    return std::fabs(std::hypot(p.x - 65, p.z - 195) - 65);
}

// The town's traffic comes as the vehicle drives up the road and drives its ring beside the
// road, never in the player's lane.
TEST_F(FreeRideTown, TrafficDrivesBesideTheRoad) {
    engine::Prefs::SetInt("IsFreeMode", 1);
    ASSERT_TRUE(Load(1));
    auto live = [] {
        std::vector<NpcCar*> cars;
        for (const auto& car : NpcCar::All())
            if (car) cars.push_back(car.get());
        return cars;
    };
    // The drive starts from the test's seed however many draws the scene made while loading: a
    // rare run of draws leaves the vehicle held up near the start for the whole minute.
    engine::Random::InitState(1234);
    // Spawn points come to life as the vehicle's traffic zone reaches them: drive up the road.
    pilot->DriveTo(engine::Vector3(0, 0, 180));
    ASSERT_TRUE(PlayUntil([&] { return live().size() >= 3; }, 60));
    std::vector<std::pair<engine::Ref<NpcCar>, engine::Vector3>> seen;
    for (NpcCar* car : live()) seen.emplace_back(car, car->transform()->position());
    float nearest = 1e9f;
    PlayUntil([&] {
        for (NpcCar* car : live()) nearest = std::min(nearest, FromTownRoad(car->transform()->position()));
        return false;
    }, 8);
    int moved = 0;
    for (const auto& [car, from] : seen)
        if (car && engine::Vector3::Distance(car->transform()->position(), from) > 20) ++moved;
    EXPECT_GE(moved, 1);
    EXPECT_GT(nearest, 12.0f);  // the road is 12 wide
    EXPECT_FALSE(rule->isFail);
}

// The town's parking spots start with the level: the plain ones park their car at once, the one
// with a drop-off keeps it until a body has been left there.
TEST_F(FreeRideTown, ParkingSpotsAreFilledFromTheStart) {
    engine::Prefs::SetInt("IsFreeMode", 1);
    ASSERT_TRUE(Load(1));
    tw.StepSeconds(1, kFrame);
    std::vector<FreeModeLevel*> spots = engine::FindObjectsOfType<FreeModeLevel>();
    ASSERT_EQ(spots.size(), 3u);
    for (FreeModeLevel* spot : spots) {
        SCOPED_TRACE(spot->nodeName);
        ASSERT_EQ(spot->transform()->childCount(), 1);
        const std::string held = spot->transform()->GetChild(0)->gameObject()->name;
        if (spot->nodeName == "Spot1") {
            EXPECT_EQ(held, "DropOff");
            EXPECT_TRUE(spot->isParkPoint);
        } else {
            EXPECT_EQ(held, "ParkedCar(Clone)");
            EXPECT_FALSE(spot->isParkPoint);
        }
    }
}

}  // namespace
}  // namespace career_test
