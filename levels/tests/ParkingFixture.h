#pragma once
// Shared by the parking, zone, detector and node tests: a level (mission state and rule),
// the shipped parking bay, and a kinematic test vehicle with the same "ParkCube" footprint child
// as the vehicle templates, driven through real physics. Frames are one fixed step long.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "vehicles/minimap/MiniMapTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "levels/triggers/ParkArea.h"
#include "levels/ParkingTypes.h"

namespace parking_test {

using engine::GameObject;
using engine::Vector3;

// Counts the notifications and messages a level answers to.
class Listener : public engine::Script {
public:
    std::vector<std::string> heard;
    void ParkComplete() { heard.push_back("ParkComplete"); }
    void StartAnim() { heard.push_back("StartAnim"); }
    void MissionComplete() { heard.push_back("MissionComplete"); }
    void OutSide() { heard.push_back("OutSide"); }
    void ParkOK(GameObject* vehicle) { heard.push_back(std::string("ParkOK ") + (vehicle ? vehicle->name : "none")); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h == what;
        return n;
    }
    static void Describe(engine::TypeBuilder<Listener>& t) {
        t.Base<engine::Script>();
        t.Method("ParkComplete", &Listener::ParkComplete);
        t.Method("StartAnim", &Listener::StartAnim);
        t.Method("MissionComplete", &Listener::MissionComplete);
        t.Method("OutSide", &Listener::OutSide);
        t.Method("ParkOK", &Listener::ParkOK);
    }
};

// A bus-sized box: a kinematic body tagged "Player" with a solid hull, and the 2.4 x 10 footprint.
struct TestVehicle {
    GameObject* root = nullptr;
    GameObject* footprint = nullptr;
    engine::Rigidbody* body = nullptr;
};

// Members are public so the table-driven tests' lambdas can reach them.
class ParkingFixture : public ::testing::Test {
public:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        auto& registry = engine::TypeRegistry::Global();
        engine::RegisterEngineTypes(registry);
        engine::RegisterPhysicsTypes(registry);
        RegisterCoreTypes(registry);
        RegisterParkingTypes(registry);
        RegisterMiniMapTypes(registry);  // bays carry their mini-map marker
        registry.Register<Listener>("ParkingTestListener");

        GameObject* ruleObject = GameObject::Create("GameRule");
        mission = ruleObject->AddComponent<InGameMission>();
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->ingameMission = mission;
        // The rule's own level flow (loading, clock, HUD) is not under test: switched off, it
        // never starts, while its operations and fields answer as in a running level.
        rule->SetEnabled(false);
        listener = GameObject::Create("Listener")->AddComponent<Listener>();
    }

    // The shipped bay: centre sensor 1 x 1 at its middle, side lines just outside a 4 x 17 box.
    ParkArea* Bay(const Vector3& position = {}) {
        GameObject* bay = engine::InstantiatePath("Level/Parts/ParkingBay");
        if (!bay) return nullptr;
        bay->transform()->SetPosition(position);
        return bay->GetComponent<ParkArea>();
    }

    TestVehicle Vehicle(const Vector3& position = {0, 0, -14}) {
        TestVehicle v;
        v.root = GameObject::Create("TestBus");
        v.root->tag = "Player";
        v.root->transform()->SetPosition(position);
        v.root->AddComponent<engine::BoxCollider>()->SetSize({2.5f, 0.5f, 10.5f});
        v.body = v.root->AddComponent<engine::Rigidbody>();
        v.body->SetIsKinematic(true);
        v.footprint = GameObject::Create("ParkCube");
        v.footprint->transform()->SetParent(v.root->transform(), false);
        v.footprint->transform()->SetLocalPosition({0, 0.5f, 0});
        auto* box = v.footprint->AddComponent<engine::BoxCollider>();
        box->SetSize({2.4f, 1, 10});
        box->SetIsTrigger(true);
        return v;
    }

    void Frames(int n) { tw.Step(n, kFrame); }
    void Wait(double seconds) { tw.StepSeconds(seconds, kFrame); }
    // Moves the kinematic body through the simulation at this velocity, so it has a speed.
    void Drive(TestVehicle& v, const Vector3& velocity, double seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            v.body->MovePosition(v.body->position() + velocity * static_cast<float>(kFrame));
            Frames(1);
        }
    }
    // Puts the vehicle somewhere at once (no speed), and lets the contacts settle.
    void Place(TestVehicle& v, const Vector3& position, float yaw = 0) {
        v.root->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        Frames(1);
    }
    void Observe(const char* notification) {
        kits::NotificationCenter::DefaultCenter().AddObserver(listener, notification);
    }

    engine::TestWorld tw;
    InGameMission* mission = nullptr;
    CarParkGameRule* rule = nullptr;
    Listener* listener = nullptr;
};

}  // namespace parking_test
