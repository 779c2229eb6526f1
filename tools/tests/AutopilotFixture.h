/*
 * Builds a playable level in code, lets the autopilot drive it and measures how the bus ended up.
 * SetUp registers the types, then makes the ground, rule, listener, bus and pilot, in that order.
 * A test then adds nodes and obstacles through the builder methods, in the order of play, and
 * steps the world itself or through PlayUntilWon. The results are read from the listener's and
 * blocks' counters, the reversed flag and the two bay measurements.
 */
#pragma once
// A small hand-made level for the autopilot: flat ground, a level rule that only holds the
// mission state (switched off, so it loads nothing), a mission tree built node by node, and a
// test bus with the geometry of the city bus (8.6 m footprint, 5 m wheelbase) driven by real
// physics. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"
#include "engine/testing/TestWorld.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleTypes.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/LevelsTypes.h"
#include "levels/triggers/ParkArea.h"
#include "levels/nodes/ParkCarNode.h"
#include "levels/ParkingTypes.h"
#include "levels/nodes/SetCarPositionNode.h"
#include "levels/nodes/SuccessNode.h"
#include "tools/ToolsTypes.h"
#include "tools/autopilot/Autopilot.h"

namespace autopilot_test {

using engine::GameObject;
using engine::Vector3;

// The wheels sit at z 2.7 and -2.3, which makes the 5 m wheelbase, and the controller refers to
// them by child name and component type, so renaming a child means changing its reference too.
// ParkCube is a trigger with the body's 2.4 by 8.6 footprint, and BayOffset looks it up by that
// name.
constexpr const char* kTestBus = R"({
  "name": "TestBus", "tag": "Player",
  "components": [
    { "type": "Rigidbody", "mass": 6500, "drag": 0.02, "angularDrag": 0.3, "sleepThreshold": 0,
      "centerOfMass": [0, 0.27, 0] },
    { "type": "BoxCollider", "center": [0, 1.045, 0], "size": [2.4, 2.45, 8.6] },
    { "type": "CarController", "frontLeftWheel": "@FL#WheelCollider", "frontRightWheel": "@FR#WheelCollider",
      "rearLeftWheel": "@RL#WheelCollider", "rearRightWheel": "@RR#WheelCollider", "drive": "Rear",
      "engineTorque": 900, "brakeTorque": 5000, "handbrakeTorque": 15000, "finalDriveRatio": 4.2,
      "gearRatios": [4.2, 2.6, 1.7, 1.25, 1.0, 0.8], "maxEngineRPM": 3000, "minEngineRPM": 600,
      "gearShiftUpRPM": 2600, "gearShiftDownRPM": 1100, "maxReverseSpeed": 20, "maxspeed": 70, "steerAngle": 30 }
  ],
  "children": [
    { "name": "ParkCube", "position": [0, -0.13, 0],
      "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2.4, 1.0, 8.6] } ] },
    { "name": "FL", "position": [-0.95, 0, 2.7], "components": [ { "type": "WheelCollider", "mass": 50, "radius": 0.48,
      "suspensionDistance": 0.3, "suspensionSpring": { "spring": 97500, "damper": 13846, "targetPosition": 0.5 } } ] },
    { "name": "FR", "position": [0.95, 0, 2.7], "components": [ { "type": "WheelCollider", "mass": 50, "radius": 0.48,
      "suspensionDistance": 0.3, "suspensionSpring": { "spring": 97500, "damper": 13846, "targetPosition": 0.5 } } ] },
    { "name": "RL", "position": [-0.95, 0, -2.3], "components": [ { "type": "WheelCollider", "mass": 60, "radius": 0.48,
      "suspensionDistance": 0.3, "suspensionSpring": { "spring": 97500, "damper": 13846, "targetPosition": 0.5 } } ] },
    { "name": "RR", "position": [0.95, 0, -2.3], "components": [ { "type": "WheelCollider", "mass": 60, "radius": 0.48,
      "suspensionDistance": 0.3, "suspensionSpring": { "spring": 97500, "damper": 13846, "targetPosition": 0.5 } } ] }
  ]
})";

// Hears the level's win and counts what touched an obstacle.
class LevelListener : public engine::Script {
public:
    // Counted rather than flagged, so that a test expecting exactly 1 also notices a win announced
    // twice.
    int wins = 0;
    void MissionComplete() { ++wins; }
    static void Describe(engine::TypeBuilder<LevelListener>& t) {
        t.Base<engine::Script>();
        // The notification reaches the method by name, so this string has to match the one SetUp
        // passes to AddObserver.
        t.Method("MissionComplete", &LevelListener::MissionComplete);
    }
};

class ContactCounter : public engine::Script {
public:
    int contacts = 0;
    // Counts the beginnings of contacts, not their length: a zero means untouched, while a larger
    // number does not tell how hard or how long something pressed.
    void OnCollisionEnter(engine::Collision&) override { ++contacts; }
};

// GoogleTest makes a new fixture object for each test, so the counters, the flag and the node
// numbers start afresh.
class AutopilotLevel : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        // Registration comes before the bus is built, because its template names its components by
        // type name.
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(registry);
        engine::RegisterPhysicsTypes(registry);
        kits::RegisterVehicleTypes(registry);
        RegisterCoreTypes(registry);
        RegisterLevelsTypes(registry);
        RegisterParkingTypes(registry);
        RegisterToolsTypes(registry);
        registry.Register<LevelListener>("LevelListener");
        registry.Register<ContactCounter>("ContactCounter");

        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 m thick, so a centre at -0.5 puts its top face at height 0, where the nodes
        // and blocks stand.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({600, 1, 600});

        GameObject* ruleObject = GameObject::Create("GameRule");
        mission = ruleObject->AddComponent<InGameMission>();
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->SetEnabled(false);  // holds the mission state only: no level or vehicle is loaded
        rule->ingameMission = mission;
        listener = GameObject::Create("Listener")->AddComponent<LevelListener>();
        kits::NotificationCenter::DefaultCenter().AddObserver(listener, "MissionComplete");

        level = GameObject::Create("Level");
        engine::RegisterSerializeTypes();
        // The bus appears 1 m up and 100 m behind the origin, apart from the nodes and blocks that
        // the tests place around it.
        GameObject* bus = engine::Instantiate(engine::Template::Parse(kTestBus, "TestBus"),
                                              Vector3{0, 1, -100}, engine::Quaternion::identity());
        // Stays null if the bus could not be made. PlayUntilWon copes with that, while the bay
        // measurements need a car.
        car = bus ? bus->GetComponent<kits::CarController>() : nullptr;
        pilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    }

    // The pose is set after the parent and in world terms, so the given position and yaw hold
    // wherever the level object stands.
    GameObject* NodeObject(const std::string& name, const Vector3& at, float yaw) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(level->transform(), false);
        o->transform()->SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
        return o;
    }
    void Start(const Vector3& at, float yaw) {
        NodeObject("Start", at, yaw)->AddComponent<SetCarPositionNode>();
    }
    GuidePointNode* Gate(const Vector3& at, float yaw) {
        // The counter is shared with Bay, so numbers run on across both kinds: two gates and then
        // a bay are called Gate1, Gate2 and Park3.
        GameObject* o = NodeObject("Gate" + std::to_string(++nodes_), at, yaw);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({8, 4, 1});
        // As a trigger, the gate notices the bus without stopping it.
        box->SetIsTrigger(true);
        // A box 4 m high raised by 2 m reaches from the ground to 4 m.
        box->SetCenter({0, 2, 0});
        auto* node = o->AddComponent<GuidePointNode>();
        GameObject* view = GameObject::Create("view");
        view->transform()->SetParent(o->transform(), false);
        node->view = view;
        return node;
    }
    // The shipped bay below a parking node; `widthScale` below 1 makes it tighter.
    ParkArea* Bay(const Vector3& at, float yaw, bool needDir, float widthScale = 1,
                  float lengthScale = 1.25f) {
        GameObject* o = NodeObject("Park" + std::to_string(++nodes_), at, yaw);
        auto* node = o->AddComponent<ParkCarNode>();
        GameObject* bay = engine::InstantiatePath("Level/Parts/ParkingBay", o->transform());
        // Null tells the test that the bay part could not be instantiated, and the tests assert on
        // it before they read the area.
        if (!bay) return nullptr;
        bay->transform()->SetLocalScale({widthScale, 1, lengthScale});
        auto* area = bay->GetComponent<ParkArea>();
        area->needDir = needDir;
        node->parckAre = area;
        return area;
    }
    void Success() { NodeObject("Success", {}, 0)->AddComponent<SuccessNode>(); }
    // The position is the middle of the block's base: a block 3 m high is raised by 1.5 m so that
    // it stands on the ground. The returned counter sits on the block itself, so it sees what runs
    // into it.
    ContactCounter* Block(const Vector3& at, const Vector3& size, float yaw = 0) {
        GameObject* o = GameObject::Create("Block");
        o->transform()->SetPositionAndRotation(at + Vector3{0, size.y / 2, 0},
                                               engine::Quaternion::Euler(0, yaw, 0));
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o->AddComponent<ContactCounter>();
    }

    // Runs until the level is won or `seconds` pass; the time it took.
    double PlayUntilWon(double seconds) {
        // Steps single frames, because the win and the driving direction are looked at between
        // them. A return near the limit does not by itself mean failure, so tests also check the
        // number of wins.
        double elapsed = 0;
        while (elapsed < seconds && listener->wins == 0) {
            tw.Step(1, kFrame);
            elapsed += kFrame;
            // Latched: one frame in reverse is enough, and driving forwards later does not clear
            // it.
            if (car && car->direction < 0) reversed = true;
        }
        return elapsed;
    }
    // The footprint's middle and heading against the bay's.
    float BayOffset(const ParkArea* bay) const {
        // Measured from ParkCube, the footprint trigger, and with the height removed, so the
        // suspension's travel does not count as an offset. Needs a car and a bay that are not
        // null.
        Vector3 foot = car->transform()->Find("ParkCube")->position();
        Vector3 d = foot - bay->transform()->position();
        d.y = 0;
        return d.magnitude();
    }
    // The angle has no sign and runs from 0 to 180 degrees: 0 is facing the way the bay faces, 180
    // is parked the other way round. Dropping y keeps the body's pitch out of it.
    float HeadingTo(const ParkArea* bay) const {
        Vector3 a = car->transform()->forward(), b = bay->transform()->forward();
        a.y = b.y = 0;
        return Vector3::Angle(a, b);
    }

    // Members are constructed before SetUp runs, so the world exists when the first object is
    // created.
    engine::TestWorld tw;
    InGameMission* mission = nullptr;
    CarParkGameRule* rule = nullptr;
    LevelListener* listener = nullptr;
    GameObject* level = nullptr;
    kits::CarController* car = nullptr;
    Autopilot* pilot = nullptr;
    bool reversed = false;

private:
    int nodes_ = 0;
};

}  // namespace autopilot_test
