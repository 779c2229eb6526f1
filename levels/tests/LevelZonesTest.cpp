/*
 * Moves a test vehicle into trigger boxes that carry the level's zone components and checks what
 * each zone does to the rule, the mission, the weather or the posted messages. Zone<T> builds the
 * box and its component. ParkingFixture supplies the vehicle, the shared rule, mission and
 * listener, and the Place, Drive and Frames calls that let time pass. A zone acts while frames
 * run, so the expectations follow a drive, a placement or a few frames.
 */
#include <memory>

#include "levels/triggers/CanNotHitTrigger.h"
#include "levels/triggers/DeadZone.h"
#include "levels/triggers/EndTriger.h"
#include "levels/triggers/FixItemTrigger.h"
#include "levels/rule/LevelSeams.h"
#include "levels/triggers/OtherMissionTrigger.h"
#include "levels/triggers/OutSideTriger.h"
#include "levels/triggers/Tubetrigger.h"
#include "levels/tests/ParkingFixture.h"
#include "levels/weather/SceneChanger.h"

namespace parking_test {
namespace {

class LevelZones : public ParkingFixture {
public:
    // The collider has its size and trigger flag before T is added, so T joins a finished box. The
    // default size of 4 reaches 2 m to each side of the position.
    template <class T>
    T* Zone(const Vector3& at, const Vector3& size = {4, 4, 4}) {
        GameObject* g = GameObject::Create("Zone");
        g->transform()->SetPosition(at);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return g->AddComponent<T>();
    }

    void TearDown() override {
        // LevelSeams is set through a static call, so a value left there would outlast this
        // fixture. It is reset before the base fixture tears down.
        LevelSeams::Use(nullptr);
        ParkingFixture::TearDown();
    }

protected:
    // From 14 before the zone to 14 past it, at 4 m/s.
    void DriveThrough(TestVehicle& v, const Vector3& zone) {
        // Placing the vehicle first lets one vehicle be sent through several zones in turn: 4 m/s
        // for 7 s is 28 m, wherever it stood before.
        Place(v, zone + Vector3(0, 0, -14));
        Drive(v, {0, 0, 4}, 7.0);
    }
};

// The vehicle's hull, tagged "Player", passes through each zone as well: only the footprint counts.
TEST_F(LevelZones, TheSideMissionZoneTurnsTheArrowToTheSideTargetsWhileTheVehicleIsInside) {
    Zone<OtherMissionTrigger>({0, 0, 0});
    TestVehicle car = Vehicle();
    std::vector<bool> changes;
    bool looking = rule->arrowLookOther;
    for (int frame = 0; frame < 350; ++frame) {
        Drive(car, {0, 0, 4}, kFrame);
        // The new value is stored and recorded in one go, so the list holds changes only. One pass
        // must give exactly one true and one false; a hull that also counted could add more.
        if (rule->arrowLookOther != looking) changes.push_back(looking = rule->arrowLookOther);
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// In and out within one second: the accident comes a second after the entry, and the exit has
// scheduled it once more (still waiting after the first has run).
TEST_F(LevelZones, ADeadZoneStartsTheAccidentOnEntryAndAgainOnExit) {
    Zone<DeadZone>({0, 0, 0});
    TestVehicle car = Vehicle();
    // Entry at 0.35 s puts the accident at 1.35 s, and the exit at 1.05 s puts the next one at
    // 2.05 s. Stopping at 1.4 s falls between the two, so the level has failed while a call is
    // still pending.
    Drive(car, {0, 0, 20}, 1.4);  // inside from 0.35 s to 1.05 s
    EXPECT_EQ(rule->levelEnd(), CarParkGameRule::LevelEnd::Failed);
    EXPECT_TRUE(rule->IsInvoking("DeadAndSetCameraFix"));
}

TEST_F(LevelZones, ATunnelHidesTheRainOnlyInTheRainyWeather) {
    for (int number : {3, 1}) {
        SCOPED_TRACE(number);
        auto* weather = GameObject::Create("SceneChanger")->AddComponent<SceneChanger>();
        weather->weatherList.resize(4);
        weather->rain = GameObject::Create("Rain");
        weather->CancelInvoke();  // the level's stored weather is not under test
        weather->nowWeaher = number;
        rule->sceneChanger = weather;
        // Each pass has its own place, x = 150 and then x = 50, so the zone and car left from the
        // first pass do not meet those of the second.
        Vector3 at(50.0f * static_cast<float>(number), 0, 0);
        Zone<Tubetrigger>(at);
        TestVehicle car = Vehicle(at + Vector3(0, 0, -14));
        Drive(car, {0, 0, 4}, 3.5);  // in the tunnel
        EXPECT_EQ(weather->rain->activeSelf(), number != 3);
        Drive(car, {0, 0, 4}, 3.5);  // out again
        EXPECT_TRUE(weather->rain->activeSelf());
    }
}

TEST_F(LevelZones, LeavingOneOfTwoOverlappingNoHitZonesClearsTheFlag) {
    Zone<CanNotHitTrigger>({0, 0, 0});
    Zone<CanNotHitTrigger>({0, 0, 10});
    TestVehicle car = Vehicle({0, 0, -10});
    Frames(1);
    mission->AddHit();
    EXPECT_EQ(mission->totalHitTimes, 0);  // hits outside the zones do not count

    // The boxes cover z from -2 to 2 and from 8 to 12, so from z = 5 the footprint has to reach 3
    // m both ways to touch them.
    Place(car, {0, 0, 5});  // the footprint spans both
    EXPECT_TRUE(mission->isInCanNotHitTrigger);
    mission->AddHit();
    EXPECT_EQ(mission->totalHitTimes, 1);

    Place(car, {0, 0, 12});  // out of the first, still in the second
    EXPECT_FALSE(mission->isInCanNotHitTrigger);
    mission->AddHit();
    EXPECT_EQ(mission->totalHitTimes, 1);
}

TEST_F(LevelZones, EndAndOutsideZonesPostOnceForTheObjectTaggedPlayer) {
    Observe("MissionComplete");
    Observe("OutSide");
    Zone<EndTriger>({50, 0, 0});
    Zone<OutSideTriger>({100, 0, 0});
    TestVehicle car = Vehicle({0, 0, -100});
    DriveThrough(car, {50, 0, 0});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"MissionComplete"}));
    DriveThrough(car, {100, 0, 0});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"MissionComplete", "OutSide"}));

    // The same zone that posted before now stays silent, which shows that it goes by the tag on
    // the vehicle's root.
    car.root->tag = "Untagged";
    DriveThrough(car, {50, 0, 0});
    EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(LevelZones, AnItemSnapsIntoItsSlotByItsFixcube) {
    FixItemTrigger* slot = Zone<FixItemTrigger>({5, 2, 5}, {1, 1, 1});
    auto item = [](const char* name, const char* marker, const Vector3& at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        GameObject* m = GameObject::Create(marker);
        m->transform()->SetParent(g->transform(), false);
        // The marker sits at x = 5.3 and spans 5.05 to 5.55, while the slot spans 4.5 to 5.5, so
        // the two overlap from the start. The kinematic body keeps gravity from pulling the item
        // away.
        m->transform()->SetLocalPosition({0.2f, 0, 0});
        auto* box = m->AddComponent<engine::BoxCollider>();
        box->SetSize({0.5f, 0.5f, 0.5f});
        box->SetIsTrigger(true);
        return g;
    };
    GameObject* cargo = item("Cargo", "fixcube", {5.1f, 2, 5});
    GameObject* other = item("Other", "Fixcube", {5.1f, 2, 5});  // names compare exactly
    Frames(2);
    EXPECT_EQ(cargo->transform()->parent(), slot->transform());
    EXPECT_EQ(cargo->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(other->transform()->parent(), nullptr);
}

TEST_F(LevelZones, WithoutARunningLevelAZoneOnlyLogs) {
    engine::Destroy(rule->gameObject());
    // The frame lets the destruction take effect before any zone meets the car.
    Frames(1);
    Zone<DeadZone>({0, 0, 0});
    Zone<CanNotHitTrigger>({0, 0, 20});
    TestVehicle car = Vehicle({0, 0, -14});
    // 8 m/s for 6 s carries the car from z = -14 to z = 34, past both zones.
    Drive(car, {0, 0, 8}, 6.0);
    EXPECT_TRUE(tw.log().Contains("DeadZone: no running level"));
    EXPECT_TRUE(tw.log().Contains("CanNotHitTrigger: no running level"));
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace parking_test
