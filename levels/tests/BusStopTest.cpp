/*
 * Runs the bus stop, its walking passengers and the random props in a test world that moves only
 * when a test steps it. One builder makes a stop with its passengers, another a bus with a
 * boarding path, and the "ParkOK" message joins the two. Expected results often appear a step
 * after their cause, so the steps between the checks are part of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/LevelsTypes.h"
#include "levels/props/BusParkMission.h"
#include "levels/props/RandomItem.h"
#include "levels/props/RandomItemsShow.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts how often the stop reports that boarding is over. AddObserver gets only a name, so the
// handler has to be described under exactly the name that is posted.
class StopListener : public engine::Script {
public:
    int heard = 0;
    void BusPeopleGoInOver() { ++heard; }
    static void Describe(engine::TypeBuilder<StopListener>& t) {
        t.Base<engine::Script>();
        t.Method("BusPeopleGoInOver", &StopListener::BusPeopleGoInOver);
    }
};

class BusStop : public ::testing::Test {
protected:
    // The registry is global while SetUp runs before each test, so the same types are registered
    // again every time. It has to happen before a test adds its first component.
    void SetUp() override {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(types);
        engine::RegisterPhysicsTypes(types);
        RegisterCoreTypes(types);
        RegisterLevelsTypes(types);
        types.Register<StopListener>("BusStopTestListener");
    }

    // A stop under its holder with `people` passengers standing in a row at x = -5.
    BusParkMission* Stop(int people) {
        // The member is overwritten by each call, so a test that makes several stops must destroy
        // the old holder first. Passengers are siblings of the parking area, not its children, so
        // they keep their size when the area is scaled to zero.
        holder = GameObject::Create("StopHolder");
        GameObject* area = GameObject::Create("ParkArea");
        area->transform()->SetParent(holder->transform(), false);
        auto* stop = area->AddComponent<BusParkMission>();
        for (int i = 0; i < people; ++i) {
            GameObject* p = GameObject::Create("Passenger" + std::to_string(i));
            p->transform()->SetParent(holder->transform(), false);
            p->transform()->SetPosition({-5, 0, static_cast<float>(i)});
            stop->list.emplace_back(p->AddComponent<DancePeople>());
        }
        return stop;
    }
    // A bus whose body carries the boarding path on a child and the footprint "ParkCube" on another.
    GameObject* Bus(const std::vector<Vector3>& path) {
        // Kinematic, so gravity does not pull the bus and its path away. The bus stays at the
        // origin, which makes the world positions given for the points equal to local ones. The
        // footprint is returned rather than the bus, because that is what "ParkOK" carries.
        GameObject* bus = GameObject::Create("Bus");
        bus->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        GameObject* cube = GameObject::Create("ParkCube");
        cube->transform()->SetParent(bus->transform(), false);
        GameObject* door = GameObject::Create("Door");
        door->transform()->SetParent(bus->transform(), false);
        auto* road = door->AddComponent<BusRoadInfo>();
        for (const Vector3& at : path) {
            GameObject* point = GameObject::Create("Point");
            point->transform()->SetParent(door->transform(), false);
            point->transform()->SetPosition(at);
            road->list.emplace_back(point->transform());
        }
        return cube;
    }

    engine::TestWorld tw;
    GameObject* holder = nullptr;
};

// With 6 people, sending home 3 or 4 leaves 3 or 2; with 5 it leaves 2 or 1. With 3 nobody is
// left, whichever number is drawn, so both bounds are 0.
TEST_F(BusStop, OpeningSendsThreeOrFourPeopleHomeAndAShortStopEndsEmpty) {
    struct Case {
        int people, fewest, most;
    };
    for (const Case c : {Case{6, 2, 3}, Case{5, 1, 2}, Case{3, 0, 0}}) {
        bool sawFewest = false, sawMost = false;
        for (int seed = 0; seed < 24; ++seed) {
            // A fixed seed per round makes a failure repeatable, and the trace below names the
            // seed.
            engine::Random::InitState(seed);
            BusParkMission* stop = Stop(c.people);
            tw.Step(1);
            const int kept = static_cast<int>(stop->list.size());
            SCOPED_TRACE(std::to_string(c.people) + " people, seed " + std::to_string(seed));
            EXPECT_GE(kept, c.fewest);
            EXPECT_LE(kept, c.most);
            sawFewest |= kept == c.fewest;
            sawMost |= kept == c.most;
            // The list is already short after the first step; this second one gives the destroyed
            // passengers time to leave the world before they are counted.
            tw.Step(1);
            int alive = 0;
            // The search covers the whole world, inactive objects included, so the parent check
            // limits the count to this stop's passengers.
            for (DancePeople* p : engine::FindObjectsOfType<DancePeople>(true))
                alive += p->transform()->parent() == holder->transform();
            EXPECT_EQ(alive, kept);  // the ones sent home are gone, not just dropped from the list
            engine::Destroy(holder);
            tw.Step(1);
        }
        // The range checks alone would pass if the same number were sent home every time. Both
        // ends must turn up within the 24 seeds.
        EXPECT_TRUE(sawFewest && sawMost) << c.people;
    }
    EXPECT_GT(tw.log().Count(engine::LogLevel::Warning), 0u);  // the stop of 3 said it is empty
}

// The parking area hands over its footprint collider; the stop finds the path on the bus.
TEST_F(BusStop, PassengersBoardOneEveryTwoSecondsThenTheStopIsRemoved) {
    auto* listener = GameObject::Create("Listener")->AddComponent<StopListener>();
    kits::NotificationCenter::DefaultCenter().AddObserver(listener, "BusPeopleGoInOver");
    engine::Random::InitState(3);
    BusParkMission* stop = Stop(6);
    tw.Step(1);
    const size_t kept = stop->list.size();
    ASSERT_GE(kept, 2u);
    GameObject* cube = Bus({{-3, 0, 0}, {-1, 0, 0}, {0, 0, 0}});
    // The holder is destroyed during the test. The Ref then turns false, whereas the raw pointer
    // could not be asked.
    engine::Ref<GameObject> stopHolder(holder);

    stop->gameObject()->SendMessage("ParkOK", cube);
    ASSERT_TRUE(stop->info);
    EXPECT_EQ(stop->info->list.size(), 3u);
    EXPECT_EQ(stop->transform()->localScale(), Vector3(0, 0, 0));
    // The first passenger sets off inside the message itself, before any step. The second must
    // still be waiting.
    EXPECT_TRUE(stop->list[0]->walkToTarget);
    EXPECT_FALSE(stop->list[1]->walkToTarget);
    // Just past the two-second gap, so the second passenger has been called.
    tw.StepSeconds(2.05);
    EXPECT_TRUE(stop->list[1]->walkToTarget);

    // Of 6 people at most 3 stay, so the last is called about 4 s after parking. The rest of the
    // 30 s is for walking and for removing the stop.
    tw.StepSeconds(30);
    EXPECT_FALSE(stopHolder);
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(BusStop, WalkingStartsAtThePathOrPastTheBusAndArrivesWithinAThirdOfAUnit) {
    GameObject* cube = Bus({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    auto* road = cube->transform()->parent()->GetComponentInChildren<BusRoadInfo>();
    // The last point's frame is the world's: positive x is past the bus.
    GameObject* far = GameObject::Create("Far");
    // At x = 2 the walker counts as past the bus: it skips point 0, heads for point 1 and is not
    // moved.
    far->transform()->SetPosition({2, 0, 9});
    auto* farWalker = far->AddComponent<DancePeople>();
    farWalker->WalkToTarget(road->list);
    EXPECT_EQ(farWalker->nowPoint, 1);
    EXPECT_EQ(far->transform()->position(), Vector3(2, 0, 9));

    GameObject* near = GameObject::Create("Near");
    // At x = -4 the walker is put at the path's first point in x and z but keeps its own height of
    // 3.
    near->transform()->SetPosition({-4, 3, 7});
    auto* nearWalker = near->AddComponent<DancePeople>();
    nearWalker->WalkToTarget(road->list);
    EXPECT_EQ(nearWalker->nowPoint, 0);
    EXPECT_EQ(near->transform()->position(), Vector3(0, 3, 0));  // at the path's start, no ground below

    // 0.29 away on the ground plane, high above: arrived.
    nearWalker->nowPoint = 1;
    // Point 1 is at (0, 0, 5), so the walker is 0.29 off in x and 40 in height. Moving on to point
    // 2 shows that height is left out of the distance.
    near->transform()->SetPosition({0.29f, 40, 5});
    // A step of one millisecond hardly lets the walker move, so the arrival comes from the
    // position set above and not from walking.
    tw.Step(1, 0.001);
    EXPECT_EQ(nearWalker->nowPoint, 2);

    tw.StepSeconds(15);
    EXPECT_FALSE(near->activeSelf());
    EXPECT_FALSE(nearWalker->walkToTarget);
}

// The template carries a position of its own, so a test can tell a prop left at its template's
// place from one that was moved.
std::shared_ptr<engine::Template> Prop(const std::string& name, Vector3 at) {
    return engine::Template::FromJson({{"name", name}, {"position", {at.x, at.y, at.z}}}, name);
}

TEST_F(BusStop, RandomPropsTakeTheirStoredPoseOnlyWhenAsked) {
    GameObject* holderObject = GameObject::Create("Props");
    auto* small = holderObject->AddComponent<RandomItem>();
    small->items = {Prop("Crate", {1, 2, 3})};
    // Three outcomes can be told apart: (1, 2, 3) from the template, (7, 7, 7) from the stored
    // pose, and zero, which is what a small prop gets.
    small->localPositions = {{7, 7, 7}};
    tw.Step(1);
    EXPECT_FALSE(small->item);  // only a big prop places itself
    small->showRandomItems();
    ASSERT_TRUE(small->item);
    EXPECT_EQ(small->item->transform()->localPosition(), Vector3(0, 0, 0));

    auto* big = GameObject::Create("BigProps")->AddComponent<RandomItem>();
    big->isBig = true;
    big->items = {Prop("Pipe", {1, 2, 3}), Prop("Beam", {4, 5, 6})};
    // Needed before the step, since a big prop places itself during it and the check below looks
    // up the stored position by the drawn index.
    big->getPositions();
    tw.Step(1);
    ASSERT_TRUE(big->item);
    EXPECT_EQ(big->item->transform()->localPosition(), big->localPositions[big->itemNum]);
    // rfind with position 0 tests for a prefix, which allows for the "(Clone)" that instantiating
    // adds to a name.
    EXPECT_EQ(big->item->name.rfind(big->itemNum == 0 ? "Pipe" : "Beam", 0), 0u);

    auto* shown = GameObject::Create("Shown")->AddComponent<RandomItemsShow>();
    shown->itemPosition = GameObject::Create("Slot")->transform();
    shown->items = {Prop("Body", {0, 0, 0})};
    shown->localPositions = {{0, 1, 0}};
    shown->showRandomItem();
    ASSERT_EQ(shown->itemPosition->childCount(), 1);
    EXPECT_EQ(shown->itemPosition->GetChild(0)->localPosition(), Vector3(0, 1, 0));
}

}  // namespace
