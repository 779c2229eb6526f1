#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Projector.h"
#include "kits/vehicle/CarController.h"
#include "levels/triggers/ParkArea.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::GameObject;
using engine::Vector3;

class CraneWorld : public VehicleWorld {
protected:
    static constexpr double kStep = 1.0 / 50.0;

    void SetUp() override {
        MakeGround();
        truck = MakeVehicle("car8");
        ASSERT_NE(truck, nullptr);
        crane = truck->GetComponent<CraneControl>();
        ASSERT_NE(crane, nullptr);
        tw.StepSeconds(1.5, kStep);
    }
    void Open() {
        bool opened = false;
        crane->ChangeControl(true, [&] { opened = true; });
        for (int i = 0; i < 300 && !opened; ++i) Frame();
        ASSERT_TRUE(opened);
        ASSERT_TRUE(crane->inOpenState);
    }
    void Frame() {
        tw.Step(1, kStep);
        Watch();
    }
    // Turns the crane's body with its input to `yaw` degrees.
    void TurnTo(float yaw) {
        for (int i = 0; i < 1000; ++i) {
            float error = engine::Mathf::DeltaAngle(crane->body->GetCurrentValue(), yaw);
            if (std::fabs(error) < 0.3f) break;
            crane->CraneHorizontalNum = engine::Mathf::Clamp(error / 10.0f, -1.0f, 1.0f);
            Frame();
        }
        crane->CraneHorizontalNum = 0;
        Frame();
    }
    // Holds the cord input until `done` or `seconds` pass.
    template <class F>
    bool Cord(float input, double seconds, F done) {
        crane->craneCordVerticalNum = input;
        bool reached = false;
        for (double s = 0; s < seconds && !(reached = done()); s += kStep) Frame();
        crane->craneCordVerticalNum = 0;
        Frame();
        return reached || done();
    }
    Vector3 Tip() const { return crane->discArmConnectTarget->position(); }
    Vector3 Below(const Vector3& p) const { return {p.x, 0, p.z}; }
    // Keeps the lowest point the disc (and what it carries) reached.
    void Watch() {
        lowestDisc = std::min(lowestDisc, crane->disc->transform()->position().y);
        if (cargo && !cargo->isAlone) lowestCargo = std::min(lowestCargo, cargo->transform()->position().y);
        worstCordRange = std::max(worstCordRange, crane->discCrodLimit.x - crane->discCrodLimit.y);
    }

    GameObject* truck = nullptr;
    CraneControl* crane = nullptr;
    CargoBox* cargo = nullptr;
    float lowestDisc = 1e9f, lowestCargo = 1e9f, worstCordRange = -1e9f;
};

// The whole job on real physics: open, swing over a crate, lower until the disc sits on it, hook
// it, lift, swing to the other side, lower into the bay and let go; the crate lands in the bay.
TEST_F(CraneWorld, LiftsACrateSwingsItOverAndSetsItDownInABay) {
    Open();
    EXPECT_FALSE(truck->GetComponent<kits::CarController>()->canControl);
    TurnTo(90);
    cargo = engine::InstantiatePath("Cargo/Crate")->GetComponent<CargoBox>();
    cargo->transform()->SetPosition(Below(Tip()));
    ParkArea* bay = engine::InstantiatePath("Level/Parts/CargoBay")->GetComponent<ParkArea>();
    Vector3 tip = Tip();
    bay->transform()->SetPosition({-tip.x, 0, tip.z});
    Frame();

    ASSERT_TRUE(Cord(-1, 10, [&] { return crane->disc->currentCargo.get() == cargo; })) << "the crate was not hooked";
    EXPECT_FALSE(cargo->isAlone);
    EXPECT_TRUE(crane->disc->BoxShadow->gameObject()->activeSelf());
    Cord(1, 2, [] { return false; });
    float lifted = cargo->transform()->position().y;
    EXPECT_GT(lifted, 0.5f);

    TurnTo(180);  // round the back: over the cab the crate's limit box stops the swing
    TurnTo(270);
    EXPECT_TRUE(Cord(-1, 10, [&] { return !crane->disc->currentCargo; })) << "the crate was not set down";
    tw.StepSeconds(3, kStep);  // it falls, then loses its rigid body
    Vector3 at = cargo->transform()->position();
    Vector3 target = bay->transform()->position();
    std::printf("crate set down %.2f m from the bay's centre, %.2f m up; disc lowest %.2f m\n",
                (Below(at) - target).magnitude(), at.y, lowestDisc);
    EXPECT_LT((Below(at) - target).magnitude(), 0.6f);
    EXPECT_NEAR(at.y, 0.0f, 0.1f);
    EXPECT_GT(cargo->transform()->up().y, 0.95f);
    EXPECT_TRUE(cargo->isAlone);
    EXPECT_EQ(cargo->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(lowestCargo, -0.02f) << "the hanging crate went through the ground";
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// Full input on every lever for a long time: the cord never lets the disc into the ground, the
// joints stay inside their limits and the cord's range never ends before it starts.
TEST_F(CraneWorld, LimitsHoldUnderFullInput) {
    Open();
    crane->CraneHorizontalNum = 1;
    crane->CraneArmVerticalNum = -1;
    crane->craneCordVerticalNum = -1;
    for (int i = 0; i < 600; ++i) Frame();
    crane->CraneArmVerticalNum = 1;
    for (int i = 0; i < 400; ++i) Frame();
    crane->CraneArmVerticalNum = -1;
    crane->craneCordVerticalNum = 1;
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_GT(lowestDisc, -0.05f);
    EXPECT_LE(worstCordRange, 0.0f);
    float arm = crane->hander->GetCurrentValue();
    EXPECT_GE(arm, -70.0f);
    EXPECT_LE(arm, 0.0f);
    EXPECT_GE(crane->discCrodItem->GetCurrentValue(), 1.0f);
    EXPECT_LE(crane->discCrodItem->GetCurrentValue(), crane->discCrodLimit.y + 0.05f);
    EXPECT_TRUE(std::isfinite(crane->disc->transform()->position().y));
}

// The input step by table: dead zone, the dominant lever wins, and each frame starts from the
// raw input (scales never compound, a clamp never sticks).
TEST_F(CraneWorld, InputsAreShapedFromTheRawLeversEveryFrame) {
    Open();
    TurnTo(90);  // clear of the truck, whose deck the disc's limit box would otherwise touch
    Cord(1, 2, [] { return false; });
    struct Case {
        float horizontal, arm;
        float x, y;
    } cases[] = {
        {0.009f, 0, 0, 0}, {1.0f, 0.6f, 1.0f, 0}, {0.6f, 1.0f, 0, 1.0f}, {1.0f, 0.8f, 1.0f, 0.8f},
    };
    for (const Case& c : cases) {
        crane->CraneHorizontalNum = c.horizontal;
        crane->CraneArmVerticalNum = c.arm;
        crane->UpdateControl();
        EXPECT_FLOAT_EQ(crane->craneRotationInput.x, c.x) << c.horizontal << "," << c.arm;
        EXPECT_FLOAT_EQ(crane->craneRotationInput.y, c.y) << c.horizontal << "," << c.arm;
    }
    crane->craneRotationInputScale = {1, 0.5f};
    crane->CraneHorizontalNum = 0;
    crane->CraneArmVerticalNum = 1;
    for (int i = 0; i < 5; ++i) crane->UpdateControl();
    EXPECT_FLOAT_EQ(crane->craneRotationInput.y, 0.5f);
    EXPECT_NEAR(crane->hander->actionSpeed, 7.5f, 1e-4f);
}

TEST_F(CraneWorld, ClosingGivesTheTruckBackOnlyWithACallback) {
    Open();
    crane->CloseHanders();
    tw.StepSeconds(6, kStep);
    EXPECT_FALSE(crane->canControl);
    EXPECT_FALSE(truck->GetComponent<kits::CarController>()->canControl);
    EXPECT_TRUE(crane->craneRootItem->IsChildOf(truck->transform()));

    bool called = false;
    crane->ChangeControl(false, [&] { called = true; });  // already closed: at once
    EXPECT_TRUE(called);
    Open();
    bool closed = false;
    crane->ChangeControl(false, [&] { closed = true; });
    tw.StepSeconds(6, kStep);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(truck->GetComponent<kits::CarController>()->canControl);
}

}  // namespace
}  // namespace vehicles_test
