// From a fresh store: win level 1 with the autopilot, spend the coins won on an upgrade in the
// garage, and drive level 2 with the top speed of the new upgrade level.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TimeManager.h"
#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "economy/garage/Garage.h"
#include "engine/ui/widgets/Button.h"
#include "kits/vehicle/CarController.h"
#include "levels/rule/LevelRuleLink.h"
#include "tools/tests/CareerFixture.h"

namespace career_test {
namespace {

class GarageCareer : public ::testing::Test, protected CareerFixture {
protected:
    bool Tap(const char* path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        if (!g || !g->GetComponent<engine::Button>()) return false;
        g->GetComponent<engine::Button>()->Press();
        tw.Step(1, kFrame);
        return true;
    }
};

TEST_F(GarageCareer, CoinsWonInLevelOneBuyAnUpgradeThatLevelTwoDrivesWith) {
    ASSERT_TRUE(Load(1));
    PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    const int won = engine::Prefs::GetInt("UserData_money", 0);
    auto car = GameDataExtensions::TryGetCustom<Car>("car1");
    ASSERT_GE(won, car->upDateMoney.get()) << "level 1 pays for the cheapest upgrade";

    // The win panel's next button opens the garage through the loading scene.
    rule->OnNextLevel();
    ASSERT_TRUE(PlayUntil([] { return engine::SceneManager::GetActiveScene().name == "Garage"; }, 30));
    tw.Step(3, kFrame);
    ozm::Garage* garage = ozm::Garage::single.get();
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(garage->GetNowCar()->Key(), "car1");
    ASSERT_TRUE(Tap("Canvas/Tabs/UpgradeTab"));
    tw.Step(30, kFrame);
    ASSERT_TRUE(Tap("Canvas/UpgardeBanner/UpgradeButton"));
    EXPECT_EQ(engine::Prefs::GetInt("car1_nowLevel", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", 0), won - car->upDateMoney.get());

    // Level 2 with the upgraded bus: its top speed is that of level 1 of the upgrades.
    // A fresh autopilot for the new level, as a player would start it.
    engine::DestroyImmediate(pilot->gameObject());
    ASSERT_EQ(Main::Sington()->GetUserData()->nowlevel.get(), 2);
    ASSERT_TRUE(Load(2));
    tw.Step(1, kFrame);
    engine::GameObject* vehicle = LevelRuleLink::PlayerVehicle();
    ASSERT_NE(vehicle, nullptr);
    auto* controller = vehicle->GetComponent<kits::CarController>();
    ASSERT_NE(controller, nullptr);
    const float top = car->speed + car->speedAdd * 1.0f;
    EXPECT_FLOAT_EQ(controller->maxspeed, top);
    float fastest = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        tw.Step(1, kFrame);
        fastest = std::max(fastest, controller->speed);
    }
    EXPECT_GT(fastest, 5.0f) << "the autopilot drives level 2 (time scale " << TimeManager::scale() << ")";
    EXPECT_LE(fastest, top + 1.0f);
}

}  // namespace
}  // namespace career_test
