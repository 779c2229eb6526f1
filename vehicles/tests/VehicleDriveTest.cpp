/*
 * Drives the shipped vehicle templates in a simulated world and checks both their motion and the
 * wiring other code depends on. The parameterised tests run once per vehicle key: they set
 * scripted axis values, advance the world in fixed steps of 0.02 s and read back position,
 * velocity and controller fields. A further test on car1 goes through screen touches and the gear
 * button instead of the axes. Each test gets a new world from the VehicleWorld fixture and
 * requires a log free of errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/cab/TruckUi.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/camera/OverrideOmbraCamera.h"
#include "vehicles/Velmora.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::Vector3;

class VehicleDrive : public VehicleWorld, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr double kStep = 1.0 / 50.0;
    // Signed speed along the vehicle's own nose: the world velocity is turned into local space and
    // its z taken, so a negative value means backing up, whichever way the vehicle faces.
    float Forward(engine::GameObject* v) const {
        return v->transform()->InverseTransformDirection(v->GetComponent<engine::Rigidbody>()->velocity()).z;
    }
    // Steps until `done` holds or `limit` seconds pass; the seconds it took, or -1.
    template <class F>
    double StepUntil(F done, double limit) {
        // The condition is tested before each step, so one that already holds returns 0 and leaves
        // the world where it is. Callers take any value of 0 or more as success.
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return t;
            tw.Step(1, kStep);
        }
        // The loop tests only before stepping, so the outcome of its last step still has to be
        // looked at here.
        return done() ? limit : -1.0;
    }
};

// Each shipped vehicle, flat out from rest, covers 50 m straight, stops on the pedal's brake and
// then backs up, staying upright and on its line.
TEST_P(VehicleDrive, DrivesFiftyMetresBrakesToAStopAndReverses) {
    MakeGround();
    engine::GameObject* v = MakeVehicle(GetParam());
    ASSERT_NE(v, nullptr);
    tw.StepSeconds(2, kStep);  // settle on the springs
    // Taken after settling, so creep on the springs counts neither towards the 50 m nor as drift.
    Vector3 start = v->transform()->position();

    input->SetAxis("Vertical", 1);
    double toFifty = StepUntil([&] { return v->transform()->position().z - start.z >= 50; }, 30);
    ASSERT_GE(toFifty, 0) << "did not cover 50 m";
    float topKmh = v->GetComponent<kits::CarController>()->speed;

    // The axis stays at -1 through both waits below: the same pedal position first brakes and
    // then, once the vehicle has stopped, drives it backwards.
    input->SetAxis("Vertical", -1);
    Vector3 braking = v->transform()->position();
    // Stopped means below 0.05 forwards rather than exactly 0, a value that a stepped simulation
    // can jump over.
    double toStop = StepUntil([&] { return Forward(v) < 0.05f; }, 15);
    ASSERT_GE(toStop, 0) << "did not stop";
    float stopDistance = v->transform()->position().z - braking.z;

    // Timed from the stop, so the braking time is not part of toReverse.
    double toReverse = StepUntil([&] { return Forward(v) < -2.0f; }, 15);
    ASSERT_GE(toReverse, 0) << "did not reverse";
    EXPECT_EQ(v->GetComponent<kits::CarController>()->direction, -1);

    Vector3 end = v->transform()->position();
    // The vehicle is made with the identity rotation and drives along z, so x is its sideways
    // offset, here over the whole run including the reversing.
    EXPECT_LT(std::fabs(end.x - start.x), 1.0f) << "drifted off its line";
    // The y of the up vector is the cosine of the lean: 0.97 allows about 14 degrees.
    EXPECT_GT(v->transform()->up().y, 0.97f) << "tipped";
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    std::printf("%s: 50 m in %.1f s at %.0f km/h, stopped in %.1f s over %.1f m, reversing after %.1f s\n",
                GetParam(), toFifty, topKmh, toStop, stopDistance, toReverse);
}

// What the level, its parking bays and its zones rely on in every vehicle template.
TEST_P(VehicleDrive, TemplateCarriesWhatTheLevelLooksFor) {
    std::string key = GetParam();
    engine::GameObject* v = MakeVehicle(key);
    ASSERT_NE(v, nullptr);
    tw.Step(1, kStep);
    EXPECT_EQ(v->tag, "Player");
    ASSERT_NE(v->GetComponent<engine::Rigidbody>(), nullptr);
    // CreatCarTrigger recognises the player by an object of exactly this name, so renaming it in a
    // template would cut that link.
    engine::Transform* footprint = v->transform()->Find("ParkCube");
    ASSERT_NE(footprint, nullptr);
    EXPECT_EQ(footprint->parent(), v->transform());  // a direct child of the body
    auto* trigger = footprint->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_NE(v->transform()->Find("Connect"), nullptr);

    auto* velmora = v->GetComponent<Velmora>();
    ASSERT_NE(velmora, nullptr);
    EXPECT_EQ(velmora->CarName, key);
    auto* controller = v->GetComponent<kits::CarController>();
    ASSERT_NE(controller, nullptr);
    for (auto* w : {controller->frontLeftWheel.get(), controller->frontRightWheel.get(), controller->rearLeftWheel.get(),
                    controller->rearRightWheel.get()})
        EXPECT_NE(w, nullptr);
    // Two or three axles. The controller holds four wheels by name; a third axle's pair shows only
    // in this count.
    size_t wheels = v->GetComponentsInChildren<engine::WheelCollider>().size();
    EXPECT_TRUE(wheels == 4 || wheels == 6) << wheels;
    auto car = GameDataExtensions::TryGetCustom<Car>(key);
    // Velmora adds speedAdd and handlAdd for each upgrade level, so these equalities hold only at
    // level 0.
    EXPECT_FLOAT_EQ(controller->maxspeed, car->speed);
    EXPECT_FLOAT_EQ(controller->steerAngle, car->handl);

    auto* cab = v->GetComponent<CarMachineCtrl>();
    ASSERT_NE(cab, nullptr);
    for (const auto* lamp : {&cab->leftBackLight, &cab->rightBackLight, &cab->backRunLight, &cab->breakLight,
                             &cab->nearLight, &cab->farLight})
        EXPECT_TRUE(*lamp);
    EXPECT_TRUE(cab->ui);
    EXPECT_TRUE(cab->radioui && cab->steeringWheel && cab->swperLeft && cab->swperRight && cab->man);
    EXPECT_NE(v->GetComponent<OverrideOmbraCamera>(), nullptr);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0u);
}

// The whole chain a player uses: a thumb on the HUD's pedal drives the bus; the selector's D
// turns the pedal into reverse, and the next press brakes the bus and backs it up (a held pedal
// keeps the direction it was pressed with).
TEST_F(VehicleWorld, TheHudPedalDrivesAndReverses) {
    MakeGround();
    engine::GameObject* bus = MakeVehicle("car1");
    tw.StepSeconds(1, 0.02);
    auto* cab = bus->GetComponent<CarMachineCtrl>();
    auto forward = [&] {
        return bus->transform()->InverseTransformDirection(bus->GetComponent<engine::Rigidbody>()->velocity()).z;
    };
    int thumb = input->TouchDown({1160, 160});
    tw.StepSeconds(3, 0.02);
    EXPECT_GT(forward(), 3.0f);
    EXPECT_EQ(cab->ui->dirText->text, "D");

    engine::Transform* d = cab->ui->carRunDir->transform()->root()->Find("Gear/D");
    ASSERT_NE(d, nullptr);
    input->TouchUp(thumb);
    d->gameObject()->GetComponent<engine::Button>()->Press();
    // One step between lifting the thumb and putting it down again, so that the two fall into
    // different frames and the second touch is a new press.
    tw.Step(1, 0.02);
    thumb = input->TouchDown({1160, 160});
    // Longer than the forward run, because the bus must first lose its forward speed of more than
    // 3 before it can back up at more than 2.
    tw.StepSeconds(6, 0.02);
    EXPECT_LT(forward(), -2.0f);
    EXPECT_EQ(cab->ui->dirText->text, "R");
    EXPECT_TRUE(cab->backRunLight->activeSelf());
    input->TouchUp(thumb);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// The last argument names each instance after its key, so a failure reads as car3 rather than as
// an index. These names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(ShippedVehicles, VehicleDrive,
                         ::testing::Values("car1", "car2", "car3", "car4", "car5", "car6", "car7", "car8"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace vehicles_test
