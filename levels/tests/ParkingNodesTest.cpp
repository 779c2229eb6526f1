/*
 * Checks how the parking nodes of a level set themselves up, start, hand over and finish. Nodes
 * hang under one level object, and their order there decides which runs next: the start point
 * places the vehicle, the parking node then switches its bay on and waits for it, and the
 * following node starts once the bay is done. Settings reach a node as name, type and text before
 * its first frame, and the tests read the result from the bay, the mission's target lists, the
 * mini-map marker and the log. Time advances only through the fixture's frame steps, so each check
 * belongs to a definite moment after the set-up.
 */
#include "engine/math/Color.h"
#include "engine/physics/WheelCollider.h"
#include "engine/serialize/Template.h"
#include "levels/nodes/ParkCarNode.h"
#include "levels/hud/ParkInfo.h"
#include "levels/nodes/SetCarPositionNode.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/tests/ParkingFixture.h"
#include "vehicles/Velmora.h"
#include "vehicles/VehiclesTypes.h"
#include "vehicles/minimap/MiniMapPoint.h"

namespace parking_test {
namespace {

class ParkingNodes : public ParkingFixture {
public:
    void SetUp() override {
        ParkingFixture::SetUp();
        RegisterVehiclesTypes(engine::TypeRegistry::Global());
        level = GameObject::Create("Level");
    }

    // Siblings under the level run in the order they were made, so the order of these calls is
    // part of a test's set-up. The pose is written after parenting and is in world space.
    template <class T>
    T* Node(const std::string& name, const Vector3& at = {}, const Vector3& euler = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(level->transform(), false);
        g->transform()->SetPositionAndRotation(at, engine::Quaternion::Euler(euler));
        return g->AddComponent<T>();
    }
    // The bay and the settings are in place before a frame runs, because the node reads both when
    // it sets itself up.
    ParkCarNode* ParkNode(const std::string& name, ParkArea* bay, const std::vector<EasyPrefabsStringData>& settings = {}) {
        auto* node = Node<ParkCarNode>(name);
        node->parckAre = bay;
        node->SetExData(settings);
        return node;
    }
    static EasyPrefabsStringData Flag(const std::string& name) { return {name, "System.Boolean", "True"}; }

    GameObject* level = nullptr;
};

TEST_F(ParkingNodes, TheLastSetFlagPicksTheBarAndKeepTimeBecomesTheHold) {
    struct Case {
        const char* name;
        std::vector<EasyPrefabsStringData> flags;
        const char* bar;
    };
    // Two flags in one case show that the later one wins: gas then police gives the police bar.
    // The keys must match the node's setting names letter for letter, "hosiptal" included.
    const std::vector<Case> cases = {
        {"no flag keeps the bay's own", {}, "LoadBar/ParkInfo"},
        {"eat", {Flag("eat")}, "LoadBar/EatInfo"},
        {"package", {Flag("package")}, "LoadBar/PackageInfo"},
        {"rest", {Flag("rest")}, "LoadBar/RestInfo"},
        {"gas and police", {Flag("gas"), Flag("police")}, "LoadBar/PoliceInfo"},
        {"eat and hospital", {Flag("eat"), Flag("hosiptal")}, "LoadBar/HospitalInfo"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Bays stand 50 units apart, so that the sensors of one case stay clear of the next.
        ParkArea* bay = Bay({50.0f * static_cast<float>(i), 0, 0});
        ParkNode(cases[i].name, bay, cases[i].flags);
        Frames(1);
        EXPECT_FALSE(bay->enabled());  // off until the node starts
        // Without a keepTime setting the hold stays at 1 second.
        EXPECT_EQ(bay->completeTime, 1.0f);
        ASSERT_TRUE(bay->parkinfo);
        EXPECT_EQ(bay->parkinfo->path, cases[i].bar);

        // A matching path alone would not show that the bar can be used, so it is instantiated and
        // its ParkInfo must have its bar reference filled.
        GameObject* shown = engine::Instantiate(bay->parkinfo);
        auto* info = shown ? shown->GetComponentInChildren<ParkInfo>() : nullptr;
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->bar);
    }
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// A level's start: the start point places the vehicle, then the parking node waits for it.
// The free-ride manager and a start point's jump can start a node in the frame it was made: its
// own set-up (hold time, bar) must still run, before the start and without switching it off again.
TEST_F(ParkingNodes, ANodeStartedBeforeItsFirstFrameStillSetsItselfUpOnce) {
    ParkArea* bay = Bay();
    ParkCarNode* park = ParkNode("Park", bay, {Flag("gas"), {"keepTime", "System.Single", "4"}});
    // No frame has run yet, so the hold of 4 and the gas bar checked next can only come from
    // set-up done inside the start itself. The two frames after that would expose a second set-up,
    // which would switch the bay off again.
    MissionNode::StartNode(park);
    EXPECT_EQ(bay->completeTime, 4.0f);
    ASSERT_TRUE(bay->parkinfo);
    EXPECT_EQ(bay->parkinfo->path, "LoadBar/GasInfo");
    Frames(2);
    EXPECT_TRUE(park->isActive);
    EXPECT_TRUE(bay->enabled());
    EXPECT_EQ(park->gameObject()->name, "Park--Running...");
}

TEST_F(ParkingNodes, TheStartPointPlacesTheVehicleAndTheParkNodeCompletesOnItsBay) {
    Observe("ParkComplete");
    ParkArea* bay = Bay();
    auto* start = Node<SetCarPositionNode>("Start", {0, 0, -14});
    start->view = GameObject::Create("StartMarker");
    ParkCarNode* park = ParkNode("Park", bay);
    auto* next = Node<MissionNode>("Next");
    TestVehicle car = Vehicle({0, 0, -60});
    car.root->AddComponent<Velmora>();
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetParent(car.root->transform(), false);
    wheel->AddComponent<engine::WheelCollider>();
    // The body starts out dynamic so that the hold during placement shows as a change to
    // kinematic. Gravity is off to keep it from falling once it is released.
    car.body->SetIsKinematic(false);
    car.body->SetUseGravity(false);

    Frames(1);
    EXPECT_FALSE(start->view->activeSelf());
    EXPECT_TRUE(start->isActive);
    EXPECT_FALSE(park->isActive);
    EXPECT_FALSE(bay->enabled());

    // At about 0.17 s the start point has finished: the vehicle sits one unit above it and is held
    // kinematic, and the parking node has become the main target.
    Wait(0.15);
    EXPECT_FALSE(start->isActive);
    EXPECT_TRUE(car.body->isKinematic());
    EXPECT_EQ(car.root->transform()->position(), Vector3(0, 1, -14));
    EXPECT_TRUE(park->isActive);
    EXPECT_TRUE(bay->enabled());
    ASSERT_EQ(mission->mainTarget.size(), 1u);
    EXPECT_EQ(mission->mainTarget[0].get(), park->transform());
    EXPECT_TRUE(wheel->activeSelf());

    // At about 0.27 s the body is released and the wheel is switched off; by about 0.42 s the
    // wheel is back on.
    Wait(0.1);
    EXPECT_FALSE(car.body->isKinematic());
    EXPECT_FALSE(wheel->activeSelf());  // the wheels are being seated again
    Wait(0.15);
    EXPECT_TRUE(wheel->activeSelf());

    car.body->SetIsKinematic(true);  // the test vehicle drives itself in
    Place(car, {0, 0, -14});
    // 3.5 s at 4 units per second is 175 frames of 0.08 units, which takes the vehicle from z -14
    // to the bay's middle at 0.
    Drive(car, {0, 0, 4}, 3.5);
    EXPECT_TRUE(park->isActive);  // held at half while rolling in
    // Standing still lets the hold run on; half of the 1 second is left, so 0.6 s is enough.
    Wait(0.6);
    EXPECT_FALSE(park->isActive);
    EXPECT_EQ(park->gameObject()->name, "Park--Done");
    EXPECT_FALSE(bay->enabled());
    EXPECT_TRUE(mission->mainTarget.empty());
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ParkComplete"}));
}

TEST_F(ParkingNodes, TheVehicleIsLiftedAlongItsOwnUpAxis) {
    TestVehicle car = Vehicle({0, 0, -60});
    // The 10 degree pitch tilts the start point's up axis. One unit along it ends about 0.17 away
    // from a straight vertical lift, far outside the 1e-4 tolerance, so lifting along world up
    // would fail here.
    auto* start = Node<SetCarPositionNode>("Start", {5, 2, 5}, {10, 90, 0});
    Wait(0.15);
    engine::Quaternion heading = start->transform()->rotation();
    Vector3 expected = Vector3(5, 2, 5) + heading * Vector3::up();
    EXPECT_LT(Vector3::Distance(car.root->transform()->position(), expected), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(car.root->transform()->rotation(), heading), 0.01f);
    EXPECT_EQ(car.body->angularVelocity(), Vector3::zero());
}

TEST_F(ParkingNodes, ASideParkingShowsRedOnTheMiniMapAndUsesTheSideTargets) {
    ParkArea* sideBay = Bay({0, 0, 0});
    ParkArea* mainBay = Bay({50, 0, 0});
    auto* sideMarker = sideBay->gameObject()->GetComponent<MiniMapPoint>();
    auto* mainMarker = mainBay->gameObject()->GetComponent<MiniMapPoint>();
    ASSERT_TRUE(sideMarker && mainMarker);
    // Both markers get the same green first, so that a later red can only come from the side node.
    sideMarker->uiColor = mainMarker->uiColor = engine::Color(0, 1, 0, 1);
    ParkCarNode* side = ParkNode("Side", sideBay, {Flag("isOther")});
    ParkNode("Main", mainBay);
    Frames(2);
    EXPECT_EQ(sideMarker->uiColor, engine::Color(0, 1, 0, 1));
    // The recolouring comes with a delay: not yet after 0.04 s, done by 0.14 s.
    Wait(0.1);
    EXPECT_EQ(sideMarker->uiColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mainMarker->uiColor, engine::Color(0, 1, 0, 1));

    MissionNode::StartNode(side);
    EXPECT_TRUE(mission->mainTarget.empty());
    ASSERT_EQ(mission->othertarget.size(), 1u);
    // Setting the flag by hand replaces a real parking; the node picks it up in its next frame and
    // removes its side target.
    sideBay->succeed = true;
    Frames(1);
    EXPECT_FALSE(side->isActive);
    EXPECT_TRUE(mission->othertarget.empty());
}

TEST_F(ParkingNodes, MissingVehicleOrBayIsLoggedAndTheLevelGoesOn) {
    ParkCarNode* park = ParkNode("Park", nullptr);
    auto* start = Node<SetCarPositionNode>("Start");
    // The parking node was made first, so the start point is child 1 and has to be moved to the
    // front to run before it.
    level->transform()->GetChild(1)->SetSiblingIndex(0);  // the start point first
    Wait(0.15);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "no player vehicle"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "has no parking area"));
    EXPECT_FALSE(start->isActive);
    EXPECT_TRUE(park->isActive);  // started, but it can never complete
    Wait(1.0);
    EXPECT_TRUE(park->isActive);
}

}  // namespace
}  // namespace parking_test
