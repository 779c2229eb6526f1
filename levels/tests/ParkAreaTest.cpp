/*
 * Parks test vehicles in a ParkArea and watches the hold that ends in success. Moving a vehicle
 * changes the hit counts of the centre sensor and the side lines. Frame by frame the bay lets its
 * time rise while the centre is occupied and the lines are clear, sets it to zero when a line is
 * touched, and keeps it when the centre is empty. At completeTime it sends ParkOK to its own
 * object and posts a named notification. The waits lie just below and just above a hold of about
 * two seconds, such as 1.9 s and 2.1 s.
 */
#include <algorithm>
#include <string>

#include "engine/ui/graphics/Image.h"
#include "levels/triggers/ParkAreaCenterTrigger.h"
#include "levels/hud/ParkInfo.h"
#include "levels/tests/ParkingFixture.h"
#include "vehicles/VehiclesTypes.h"

namespace parking_test {
namespace {

// A single line with a count other than zero is enough to restart the hold.
bool AnySideTouched(const ParkArea& bay) {
    return std::any_of(bay.Sides.begin(), bay.Sides.end(), [](const auto& s) { return s->hitCount != 0; });
}

class ParkAreaTest : public ParkingFixture {
protected:
    void SetUp() override {
        ParkingFixture::SetUp();
        bay = Bay();
        ASSERT_NE(bay, nullptr);
        ASSERT_EQ(bay->Sides.size(), 4u);
        // Two listeners hear different things: this one takes messages sent to the bay's own
        // object, while the fixture's listener takes the observed notifications.
        bayMessages = bay->gameObject()->AddComponent<Listener>();
        Observe("ParkComplete");
        Observe("StartAnim");
        car = Vehicle();
        Frames(1);
    }
    ParkArea* bay = nullptr;
    Listener* bayMessages = nullptr;
    TestVehicle car;
};

TEST_F(ParkAreaTest, DrivingInTheHoldRisesOnlyInTheCentreClearOfTheLinesThenSucceedsOnce) {
    EXPECT_FALSE(tw.log().Contains(engine::LogLevel::Error, ""));
    float before = 0;
    bool sawLineReset = false;
    bool sawRise = false;
    for (int frame = 0; frame < 175; ++frame) {  // z -14 to 0 at 4 m/s, crossing the back line
        Drive(car, {0, 0, 4}, kFrame);
        SCOPED_TRACE(frame);
        // Each frame falls into one of three cases: centre empty, centre occupied with a line
        // touched, or centre occupied and clear. The bar is up in the second case too, although
        // the time stays at zero.
        bool inCentre = bay->center->hitCount > 0;
        if (!inCentre) {
            EXPECT_EQ(bay->time, 0.0f);
            EXPECT_FALSE(bay->bar);
        } else if (AnySideTouched(*bay)) {
            EXPECT_EQ(bay->time, 0.0f);
            EXPECT_TRUE(bay->bar);
            sawLineReset = true;
        } else {
            EXPECT_GT(bay->time, before);
            EXPECT_NEAR(bay->targetSpeed, 4.0f, 1e-3f);
            sawRise = true;
        }
        // Kept for the next frame, so the time has to grow on each clear frame and not merely be
        // above zero.
        before = bay->time;
    }
    EXPECT_TRUE(sawLineReset);
    EXPECT_TRUE(sawRise);
    // The last 3.5 m at 4 m/s take 0.875 s, and only this clear stretch counts towards the hold.
    EXPECT_NEAR(bay->time, 0.875f, 0.03f);  // clear of the back line from z = -3.5

    // 0.875 s and 1.05 s make 1.925 s, still short of the hold; the further 0.15 s brings it to
    // 2.075 s and completes it.
    Wait(1.05);
    EXPECT_FALSE(bay->succeed);
    EXPECT_TRUE(bayMessages->heard.empty());
    Wait(0.15);
    ASSERT_TRUE(bay->succeed);
    EXPECT_EQ(bay->time, bay->completeTime);
    EXPECT_EQ(bay->progress, 1.0f);
    EXPECT_EQ(bayMessages->heard, (std::vector<std::string>{"ParkOK ParkCube"}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ParkComplete"}));
    EXPECT_FALSE(bay->bar);

    Wait(1.0);  // done: nothing more
    EXPECT_EQ(bayMessages->heard.size(), 1u);
    EXPECT_EQ(listener->heard.size(), 1u);

    // The time still stands at completeTime, so clearing the flag alone lets the next frame
    // succeed and send the message a second time.
    bay->succeed = false;  // measured again: still in place, it succeeds again at once
    Frames(1);
    EXPECT_TRUE(bay->succeed);
    EXPECT_EQ(bayMessages->heard.size(), 2u);
}

TEST_F(ParkAreaTest, TouchingASideLineStartsTheHoldAgainFromZero) {
    Place(car, {0, 0, 0});
    Wait(1.0);
    EXPECT_NEAR(bay->time, 1.0f, 0.03f);
    Place(car, {1.0f, 0, 0});  // the footprint's edge now lies over the right line
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(bay->time, 0.0f);
        EXPECT_EQ(bay->progress, 0.0f);
        ASSERT_TRUE(bay->bar);
        EXPECT_EQ(bay->bar->bar->fillAmount(), 0.0f);
    }
    Place(car, {0, 0, 0});
    // Had the first second survived the touch, 1.9 s more would have been enough. The hold has to
    // run its full length again.
    Wait(1.9);
    EXPECT_FALSE(bay->succeed);
    Wait(0.2);
    EXPECT_TRUE(bay->succeed);
}

// Rocking to and fro in place keeps the footprint in the centre but gives the vehicle a speed.
TEST_F(ParkAreaTest, MovingFasterThanOneOnTheGroundStopsTheHoldAtHalf) {
    struct Case {
        const char* name;
        Vector3 velocity;
        bool capped;
    };
    const std::vector<Case> cases = {
        {"slow along the bay", {0, 0, 0.9f}, false},
        {"fast along the bay", {0, 0, 2.0f}, true},
        {"fast sideways", {1.5f, 0, 0}, true},
        {"fast up and down only", {0, 3.0f, 0}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Bays stand 40 apart, and i + 1 keeps the first of them off the fixture's own bay at the
        // origin.
        Vector3 spot(40.0f * static_cast<float>(i + 1), 0, 0);
        ParkArea* rocked = Bay(spot);
        TestVehicle v = Vehicle(spot);
        Frames(1);
        for (int frame = 0; frame < 125; ++frame) {  // 2.5 s, turning every 0.1 s
            // The sign flips every five frames. At 2 m/s that is a swing of 0.2 m in 0.1 s, small
            // enough to stay in the centre and off the lines.
            float sign = (frame / 5) % 2 == 0 ? 1.0f : -1.0f;
            Drive(v, cases[i].velocity * sign, kFrame);
        }
        if (!cases[i].capped) {
            EXPECT_TRUE(rocked->succeed);
            continue;
        }
        EXPECT_FALSE(rocked->succeed);
        // The 2.5 s of rocking would complete an uncapped hold, but here the time stands at
        // exactly half.
        EXPECT_EQ(rocked->time, rocked->completeTime * 0.5f);
        // Half the hold and 0.9 s make about 1.9 s, still too short; the next 0.2 s completes it.
        Wait(0.9);  // standing still: the other half accrues
        EXPECT_FALSE(rocked->succeed);
        Wait(0.2);
        EXPECT_TRUE(rocked->succeed);
    }
}

TEST_F(ParkAreaTest, LeavingTheCentreKeepsTheTimeAndEveryExitCountsAParkFailure) {
    Place(car, {0, 0, 0});
    Wait(1.0);
    // Unlike a touched line, leaving the centre does not clear the time. The later return
    // therefore needs only about one more second: 1.0 + 0.9 falls short and another 0.2 is enough.
    float kept = bay->time;
    Place(car, {0, 0, -30});
    EXPECT_EQ(mission->parkFailTimes, 1);
    Frames(1);
    EXPECT_FALSE(bay->bar);
    Wait(1.0);
    EXPECT_EQ(bay->time, kept);

    Place(car, {0, 0, 0});
    Wait(0.9);
    EXPECT_FALSE(bay->succeed);
    Wait(0.2);
    EXPECT_TRUE(bay->succeed);
    Place(car, {0, 0, -30});  // after success too
    // The exit counts as a failure even though the bay has already succeeded, and the finished
    // time is not disturbed.
    EXPECT_EQ(mission->parkFailTimes, 2);
    EXPECT_EQ(bay->time, bay->completeTime);
}

TEST_F(ParkAreaTest, WithNeedDirAHeadingOver45DegreesHoldsTheProgress) {
    struct Case {
        float yaw;
        bool completes;
    };
    const std::vector<Case> cases = {{0, true}, {40, true}, {-40, true}, {50, false}, {180, false}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].yaw);
        Vector3 spot(40.0f * static_cast<float>(i + 1), 0, 0);
        ParkArea* directed = Bay(spot);
        directed->needDir = true;
        directed->Sides.clear();  // a turned bus would touch the lines; only the heading is judged
        TestVehicle v = Vehicle(spot);
        Frames(1);
        // Each vehicle first gains a second while facing straight, so a wrong heading can be seen
        // to freeze the progress and not to clear it.
        Wait(1.0);
        float kept = directed->time;
        float keptProgress = directed->progress;
        Place(v, spot, cases[i].yaw);
        // 1.0 s and 1.5 s exceed the hold, so a heading within 45 degrees completes while 50 and
        // 180 stay at the kept values.
        Wait(1.5);
        // The angle is held without a sign, so a yaw of -40 reads as 40 and both directions are
        // judged alike.
        EXPECT_NEAR(directed->angle, std::abs(cases[i].yaw), 0.01f);
        EXPECT_EQ(directed->succeed, cases[i].completes);
        if (!cases[i].completes) {
            EXPECT_EQ(directed->time, kept);
            EXPECT_EQ(directed->progress, keptProgress);
        }
    }
}

TEST_F(ParkAreaTest, SensorsKeepCountingWhileTheBayIsSwitchedOff) {
    bay->SetEnabled(false);
    Place(car, {0, 0, 0});
    // Long enough to complete the hold, had the bay been switched on.
    Wait(2.5);
    EXPECT_EQ(bay->center->hitCount, 1);
    EXPECT_EQ(bay->time, 0.0f);
    EXPECT_FALSE(bay->bar);
    Place(car, {0, 0, -30});
    EXPECT_EQ(bay->center->hitCount, 0);
    EXPECT_EQ(mission->parkFailTimes, 1);

    Place(car, {0, 0, 0});
    bay->SetEnabled(true);
    // None of the time spent in the centre while switched off is credited, so the full hold is
    // still to come.
    Wait(1.9);
    EXPECT_FALSE(bay->succeed);
    Wait(0.2);
    EXPECT_TRUE(bay->succeed);
}

// Switching the bay's object off is not the vehicle leaving: no failure, and no double count
// when it comes back around the vehicle.
TEST_F(ParkAreaTest, ABayTakenOutOfTheLevelStartsEmptyWhenItComesBack) {
    Place(car, {0, 0, 0});
    Frames(2);
    // This switches off the whole object with its sensors, not just the bay component. The count
    // therefore drops to zero and is taken afresh on return, giving 1 and not 2.
    bay->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(mission->parkFailTimes, 0);
    EXPECT_EQ(bay->center->hitCount, 0);
    bay->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(bay->center->hitCount, 1);
    EXPECT_EQ(mission->parkFailTimes, 0);
    Place(car, {0, 0, -30});
    EXPECT_EQ(bay->center->hitCount, 0);
    EXPECT_EQ(mission->parkFailTimes, 1);
}

TEST_F(ParkAreaTest, TheBarShowsTheProgressOfTheFrameBeforeAndGoesWithTheVehicle) {
    Place(car, {0, 0, 0});
    ASSERT_TRUE(bay->bar);
    EXPECT_EQ(bay->bar->transform()->parent(), bay->transform());
    engine::Image* fill = bay->bar->bar.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->type, engine::Image::Type::Filled);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    for (int frame = 0; frame < 30; ++frame) {
        // The fill is one frame behind: it shows the progress from before this frame, while the
        // bay's own value has already moved on.
        float previous = bay->progress;
        Frames(1);
        ASSERT_FLOAT_EQ(fill->fillAmount(), previous) << frame;
        ASSERT_GT(bay->progress, previous) << frame;
    }
    // A Ref reads as empty once its object is destroyed, so it shows that the bar is really gone
    // and not just let go by the bay.
    engine::Ref<engine::GameObject> shown(bay->bar->gameObject());
    Place(car, {0, 0, -30});
    Frames(1);
    EXPECT_FALSE(shown);

    Place(car, {0, 0, 0});
    ASSERT_TRUE(bay->bar);
    shown = bay->bar->gameObject();
    Wait(2.0);
    EXPECT_TRUE(bay->succeed);
    EXPECT_FALSE(shown);  // gone with the success
}

TEST_F(ParkAreaTest, TheCompletionNotificationIsTheOneTheLevelNames) {
    // With this name set, the notification goes out as StartAnim and the usual ParkComplete is not
    // sent, although both are observed.
    bay->ParkCompleteSendMessge = "StartAnim";
    Place(car, {0, 0, 0});
    Wait(2.1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"StartAnim"}));
}

TEST_F(ParkAreaTest, TwoFootprintsOrALostExitReadAsAnEmptyCentre) {
    TestVehicle second = Vehicle({0, 0, -30});
    Place(car, {0, 0, 0});
    Place(second, {0, 0, 0});
    EXPECT_EQ(bay->center->hitCount, 2);
    // With two footprints in, some time does accrue before the second one leaves; what follows
    // checks that it then stands still.
    Wait(0.5);
    float kept = bay->time;
    EXPECT_GT(kept, 0.0f);
    Place(second, {0, 0, -30});  // one still in, but the sensor no longer knows which
    EXPECT_EQ(bay->center->hitCount, 1);
    Wait(1.0);
    EXPECT_EQ(bay->time, kept);
    EXPECT_FALSE(bay->bar);
    Place(car, {0, 0, -30});
    EXPECT_EQ(bay->center->hitCount, 0);

    // A footprint that is destroyed without leaving.
    GameObject* ghost = GameObject::Create("ParkCube");
    // The entry is reported by hand and the object destroyed at once, so no exit follows. The
    // count stays at 1, but with no footprint left to follow, the time does not move.
    bay->center->FootprintEntered(ghost->transform());
    engine::DestroyImmediate(ghost);
    Wait(0.5);
    EXPECT_EQ(bay->center->hitCount, 1);
    EXPECT_EQ(bay->time, kept);

    // Never below zero.
    ParkTriger* side = bay->Sides[0].get();
    // Two exits without an entry: a count of -1 would read as touched, since the bay's lines are
    // tested against zero.
    side->FootprintLeft();
    side->FootprintLeft();
    EXPECT_EQ(side->hitCount, 0);
}

// The shipped bay takes every shipped vehicle, from the short tractor to the articulated bus.
TEST_F(ParkAreaTest, EveryShippedVehicleParksInTheShippedBay) {
    RegisterVehiclesTypes(engine::TypeRegistry::Global());
    for (int n = 1; n <= 8; ++n) {
        std::string key = "car" + std::to_string(n);
        SCOPED_TRACE(key);
        Vector3 spot(40.0f * static_cast<float>(n), 0, 0);
        ParkArea* shipped = Bay(spot);
        GameObject* bus = engine::InstantiatePath("Bus/" + key);
        ASSERT_NE(bus, nullptr);
        auto* body = bus->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Kinematic, so that physics does not move the vehicle from its spot during the hold.
        body->SetIsKinematic(true);
        bus->transform()->SetPosition(spot + Vector3(0, 0.5f, 0));
        Wait(2.1);
        EXPECT_EQ(shipped->center->hitCount, 1);
        EXPECT_FALSE(AnySideTouched(*shipped));
        EXPECT_TRUE(shipped->succeed);
    }
}

TEST_F(ParkAreaTest, ADiscKnowsTheCentreSensorAndTheAlignmentTriggerItIsOver) {
    // Builds a box at a given place, as a trigger or as a solid collider, since the aligner has to
    // tell the two apart.
    auto box = [](const char* name, const Vector3& at, bool trigger) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        auto* collider = g->AddComponent<engine::BoxCollider>();
        collider->SetIsTrigger(trigger);
        return g;
    };
    box("AdjustArea", {10, 1, 0}, true);
    box("AdjustArea", {20, 1, 0}, false);  // not a trigger: ignored
    GameObject* disc = box("Disc", {0, 1, 0}, true);
    disc->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* aligner = disc->AddComponent<ParkAreaCenterTrigger>();
    Frames(1);
    // At the origin the disc lies over the fixture bay's centre sensor and over no AdjustArea, so
    // only the first reference is set.
    EXPECT_EQ(aligner->centerTrigger.get(), bay->center.get());
    EXPECT_FALSE(aligner->target);

    disc->transform()->SetPosition({10, 1, 0});
    Frames(1);
    // Moving away has to clear the old reference as well as find the new one.
    EXPECT_FALSE(aligner->centerTrigger);
    ASSERT_TRUE(aligner->target);
    EXPECT_EQ(aligner->target->position().x, 10.0f);

    disc->transform()->SetPosition({20, 1, 0});
    Frames(1);
    // The box at x = 20 has the right name but is solid, so the target from x = 10 is dropped and
    // nothing replaces it.
    EXPECT_FALSE(aligner->target);
}

}  // namespace
}  // namespace parking_test
