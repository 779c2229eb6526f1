#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/widgets/Button.h"
#include "kits/vehicle/CarController.h"
#include "levels/hud/CarParkUICtrl.h"
#include "tools/autopilot/MenuDriver.h"
#include "tools/tests/CareerFixture.h"
#include "ui/TwoStateButton.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/cab/TruckUi.h"

namespace career_test {
namespace {

class StarTasks : public ::testing::Test, protected CareerFixture {
protected:
    CarMachineCtrl* Cab() const {
        kits::CarController* car = LevelRuleLink::Running() ? LevelRuleLink::Running()->PlayerCar() : nullptr;
        return car ? car->GetComponent<CarMachineCtrl>() : nullptr;
    }
};

// Once the level is under way a finger reaches every cab and camera button: none sits under the
// top bar or another panel of the driving HUD.
TEST_F(StarTasks, EveryCabAndCameraButtonCanBeTapped) {
    ASSERT_TRUE(Load(3));
    tw.StepSeconds(2, kFrame);
    CarMachineCtrl* cab = Cab();
    ASSERT_TRUE(cab && cab->ui);
    TruckUi& ui = *cab->ui;
    std::vector<engine::GameObject*> buttons;
    for (TwoStateButton* b :
         {ui.twoFlashButton.get(), ui.leftFlashButton.get(), ui.rightFlashButton.get(), ui.wiperButton.get(),
          ui.carLightButton.get(), ui.audioButton.get(), ui.engineButton.get()})
        buttons.push_back(b ? b->gameObject() : nullptr);
    for (engine::Button* b : {ui.trumpetButton.get(), ui.resetCarButton.get()})
        buttons.push_back(b ? b->gameObject() : nullptr);
    for (const auto& camera : rule->uiCtrl->cameraButtons)
        buttons.push_back(camera ? camera->gameObject() : nullptr);
    ASSERT_EQ(buttons.size(), 13u);
    for (engine::GameObject* button : buttons) {
        engine::Vector2 point;
        engine::Rect rect;
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(MenuDriver::TapPoint(button, point, rect)) << button->name << " is covered or hidden";
    }
}

// The indicators, hazard lights, wipers and cab view are pressed for their tasks and switched
// back once the star is in: the level ends with the lights off, the wipers still and the view
// the player started with.
class SwitchedBack : public ::testing::TestWithParam<int>, protected CareerFixture {};

TEST_P(SwitchedBack, WhatIsSwitchedOnForATaskIsSwitchedOffAfter) {
    ASSERT_TRUE(Load(GetParam()));
    tw.Step(3, kFrame);
    const std::string startView = rule->nowCameraName;
    PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    EXPECT_TRUE(mission()->star2 && mission()->star3);
    auto* cab = rule->PlayerCar()->GetComponent<CarMachineCtrl>();
    EXPECT_EQ(cab->backFlashType, 0);
    EXPECT_FALSE(cab->swperOn);
    EXPECT_EQ(rule->nowCameraName, startView);
    EXPECT_GT(pilot->taskPresses(), 0);
}

// Level 1: indicators and hazard lights; 2: indicators and cab view; 3: wipers.
INSTANTIATE_TEST_SUITE_P(CabTasks, SwitchedBack, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// With the wheel layout chosen the autopilot steers by a finger on the on-screen wheel, and wins
// as it does with the arrows.
TEST_F(StarTasks, SteersByTheOnScreenWheelWhenThatLayoutIsShown) {
    ASSERT_TRUE(Load(5));  // "Steer with the wheel for 5 seconds."
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType", 0), 1);
    ASSERT_TRUE(
        PlayUntil([&] { return pilot->phase == Autopilot::Phase::Driving && pilot->steeringByWheel(); }, 5));
    PlayOut();
    EXPECT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    EXPECT_TRUE(mission()->star2);
}

// With the arrows it never touches the wheel.
TEST_F(StarTasks, LeavesTheWheelAloneWithTheArrows) {
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType", 0), 0);
    EXPECT_FALSE(PlayUntil([&] { return pilot->steeringByWheel(); }, 15));
}

}  // namespace
}  // namespace career_test
