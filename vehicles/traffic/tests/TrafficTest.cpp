#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"
#include "vehicles/tests/VehicleTestSupport.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using kits::Spline;
using kits::SplineControlPoint;

// A traffic root with straight roads given by their points, the shipped car templates, and the
// ground; spawn points are laid by the system when it wakes.
class Traffic : public vehicles_test::VehicleWorld {
protected:
    GameObject* ground = vehicles_test::MakeGround();

    Spline* Road(GameObject* root, const std::string& name, const std::vector<Vector3>& points) {
        GameObject* road = GameObject::Create(name);
        road->transform()->SetParent(root->transform(), false);
        auto* spline = road->AddComponent<Spline>();
        spline->interpolation = kits::SplineInterpolation::Linear;
        for (const Vector3& p : points) {
            GameObject* cp = GameObject::Create("cp");
            cp->transform()->SetParent(road->transform(), false);
            cp->transform()->SetLocalPosition(p);
            cp->AddComponent<SplineControlPoint>();
        }
        return spline;
    }

    // A traffic system made from code: roads first, then the component, as a template would.
    EasyTrafficSystem* System(GameObject* root) {
        auto* system = root->AddComponent<EasyTrafficSystem>();
        system->cars = {engine::Resources::Load<engine::Template>("Traffic/TrafficCar")};
        return system;
    }

    size_t Said(const char* text) {
        size_t n = 0;
        for (const auto& e : tw.log().Entries()) n += e.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    NpcCar* CarOn(SplineControlPoint* target, Vector3 at, Vector3 forward = {0, 0, 1}) {
        GameObject* made = engine::Instantiate(engine::Resources::Load<engine::Template>("Traffic/TrafficCar"), at,
                                               engine::Quaternion::LookRotation(forward));
        auto* car = made->GetComponent<NpcCar>();
        car->target = target;
        return car;
    }

    // The player's traffic zone: a big trigger on a body that moves with the player.
    GameObject* Zone(Vector3 at, float radius) {
        GameObject* holder = GameObject::Create("Player");
        holder->transform()->SetPosition(at);
        holder->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        GameObject* zone = GameObject::Create("CarMainTrigger");
        zone->layer = engine::LayerMask::NameToLayer("TrafficPoint");
        zone->transform()->SetParent(holder->transform(), false);
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(true);
        return holder;
    }
};

TEST_F(Traffic, SpawnPointsLieAlongEachRoadAndTheRoadsSwitchOff) {
    GameObject* root = GameObject::Create("Traffic");
    Road(root, "a", {{0, 0, 0}, {0, 0, 25}, {0, 0, 50}});
    Road(root, "b", {{10, 0, 0}, {30, 0, 0}});
    EasyTrafficSystem* system = System(root);
    std::vector<CreatCarTrigger*> points = root->GetComponentsInChildren<CreatCarTrigger>();
    ASSERT_EQ(points.size(), 7u);  // 0, 10, .. 40 on a; 0, 10 on b (20 is its end)
    EXPECT_EQ(points[1]->transform()->position(), Vector3(0, 0, 10));
    EXPECT_EQ(points[1]->target->transform()->position(), Vector3(0, 0, 25));
    EXPECT_EQ(points[0]->target->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(points[5]->transform()->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(points[5]->rootSystem.get(), system);
    EXPECT_EQ(points[5]->gameObject()->name, "CarTriggerPoint");

    EXPECT_FALSE(system->canUse);
    tw.StepSeconds(0.2);
    for (auto& road : system->roads) EXPECT_FALSE(road->gameObject()->activeSelf());
    EXPECT_FALSE(system->canUse);
    tw.StepSeconds(1.0);
    EXPECT_TRUE(system->canUse);
}

// One draw per try: 69 of 100 seeded tries spawn, never beyond maxNpc, and the dead are purged
// before counting.
TEST_F(Traffic, SpawnsWithTheirChanceUpToTheLimit) {
    GameObject* root = GameObject::Create("Traffic");
    Road(root, "a", {{0, 0, 0}, {0, 0, 100}});
    EasyTrafficSystem* system = System(root);
    CreatCarTrigger* point = root->GetComponentInChildren<CreatCarTrigger>();
    system->CreatCar(point);
    EXPECT_TRUE(system->npcList.empty());  // not in the first second
    system->SetCanUse();
    system->maxNpc = 1000;
    int made = 0;
    for (int i = 0; i < 100; ++i) {
        engine::Random::InitState(i);
        const size_t before = system->npcList.size();
        system->CreatCar(point);
        made += system->npcList.size() > before ? 1 : 0;
    }
    EXPECT_GT(made, 55);
    EXPECT_LT(made, 83);
    ASSERT_FALSE(system->npcList.empty());
    EXPECT_EQ(system->npcList[0]->target.get(), point->target.get());
    EXPECT_EQ(system->npcList[0]->gameObject()->layer, engine::LayerMask::NameToLayer("NpcCar"));

    system->ClearCars();
    system->maxNpc = 10;
    tw.Step(1);
    while (system->npcList.size() < 10) system->CreatCar(point);
    for (int i = 0; i < 50; ++i) system->CreatCar(point);
    EXPECT_EQ(system->npcList.size(), 10u);
    engine::DestroyImmediate(system->npcList[0]->gameObject());
    for (int i = 0; i < 50; ++i) system->CreatCar(point);
    EXPECT_EQ(system->npcList.size(), 10u);
    int live = 0;
    for (auto& car : system->npcList) live += car ? 1 : 0;
    EXPECT_EQ(live, 10);
}

TEST_F(Traffic, AnEmptyCarListSpawnsNothingAndSaysSo) {
    GameObject* root = GameObject::Create("Traffic");
    Road(root, "a", {{0, 0, 0}, {0, 0, 20}});
    EasyTrafficSystem* system = System(root);
    system->cars.clear();
    system->SetCanUse();
    for (int i = 0; i < 20; ++i) system->CreatCar(root->GetComponentInChildren<CreatCarTrigger>());
    EXPECT_TRUE(system->npcList.empty());
    EXPECT_EQ(Said("no traffic car templates"), 1u);
}

// The zone reaching a free spawn point spawns; one held by a traffic car or by the player's
// vehicle does not. A car that leaves the zone removes itself.
TEST_F(Traffic, TheZoneSpawnsOnlyAtFreePointsAndCarsLeavingItGo) {
    GameObject* root = GameObject::Create("Traffic");
    Road(root, "a", {{0, 0, 0}, {0, 0, 10}, {0, 0, 200}});
    EasyTrafficSystem* system = System(root);
    system->cars.assign(1, engine::Resources::Load<engine::Template>("Traffic/TrafficCar"));
    std::vector<CreatCarTrigger*> points = root->GetComponentsInChildren<CreatCarTrigger>();
    tw.StepSeconds(1.1);
    // Point 0 is blocked by a standing car, point 1 by the player's body.
    NpcCar* parked = CarOn(nullptr, {0, 0, 0});
    GameObject* player = GameObject::Create("PlayerBody");
    player->transform()->SetPosition({0, 1, 10});
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    player->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 4});
    tw.Step(3);

    GameObject* zone = Zone({0, 0, -100}, 8);
    tw.Step(2);
    zone->transform()->SetPosition({0, 0, 5});  // reaches points 0 and 1 only
    tw.Step(3);
    EXPECT_TRUE(system->npcList.empty());

    // Out of reach the standing car goes; points 5 and 6 are free and spawn (each try 69 %).
    engine::Ref<GameObject> parkedCar(parked->gameObject());
    for (int tries = 0; tries < 10 && system->npcList.empty(); ++tries) {
        zone->transform()->SetPosition({0, 0, 300});
        tw.Step(2);
        zone->transform()->SetPosition({0, 0, 55});
        tw.Step(2);
    }
    EXPECT_FALSE(parkedCar);
    ASSERT_FALSE(system->npcList.empty());
    const float z = system->npcList[0]->transform()->position().z;
    EXPECT_TRUE(std::abs(z - 50.0f) < 3.0f || std::abs(z - 60.0f) < 3.0f) << z;
}

TEST_F(Traffic, ACarDrivesItsRoadAtItsSpeedAndTakesANextRoadAtTheEnd) {
    GameObject* root = GameObject::Create("Traffic");
    Spline* a = Road(root, "a", {{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
    Spline* b = Road(root, "b", {{0, 0, 70}, {40, 0, 70}});
    SplineControlPoint* end = a->LastVisibleControlPoint();
    end->gameObject()->AddComponent<TrafficPointInfo>()->nextSegments = {b->FirstVisibleControlPoint()};
    NpcCar* car = CarOn(a->ControlPoints()[1].get(), {0, 0, 0});
    const float speed = car->speed;
    tw.StepSeconds(2.0);
    const Vector3 at = car->transform()->position();
    EXPECT_NEAR(at.z, 2.0f * speed, 0.3f);
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 0.01f);  // on the ground
    tw.StepSeconds(11.0);
    EXPECT_EQ(car->target.get(), b->ControlPoints()[1].get());

    // It turns onto the next road; that road's end has no next road and stops the car, said once.
    tw.StepSeconds(10.0);
    EXPECT_GT(car->transform()->position().x, 30.0f);
    EXPECT_EQ(car->state, NpcCar::NpcCarState::pause);
    EXPECT_EQ(car->nowSpeed, 0.0f);
    EXPECT_EQ(Said("no road after it"), 1u);
}

// The obstacle ray brakes hard for a car or the player in front and the car drives on when the
// way is clear; a hit stands it still for hitSleepTime.
TEST_F(Traffic, ACarBrakesForWhatIsInFrontAndStandsAfterAHit) {
    GameObject* root = GameObject::Create("Traffic");
    Spline* a = Road(root, "a", {{0, 0, 0}, {0, 0, 500}});
    NpcCar* car = CarOn(a->LastVisibleControlPoint(), {0, 0, 0});
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1, 20});
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    player->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 4});
    tw.StepSeconds(4.0);
    EXPECT_EQ(car->nowSpeed, 0.0f);
    const float stoppedAt = car->transform()->position().z;
    EXPECT_LT(stoppedAt, 18.0f - 2.1f);  // its front stays clear of the player's back
    EXPECT_GT(stoppedAt, 8.0f);
    player->transform()->SetPosition({10, 1, 20});
    tw.StepSeconds(3.0);
    EXPECT_NEAR(car->nowSpeed, car->speed, 1e-3f);

    // A dynamic body driven into it.
    player->transform()->SetPosition({0, 1, car->transform()->position().z + 5});
    body->SetIsKinematic(false);
    body->SetUseGravity(false);
    for (int i = 0; i < 60 && car->state == NpcCar::NpcCarState::run; ++i) {
        tw.Step(1);
        body->SetVelocity({0, 0, -10});  // a body let go by its driver starts at rest
    }
    ASSERT_EQ(car->state, NpcCar::NpcCarState::hit);
    EXPECT_EQ(car->nowSpeed, 0.0f);
    player->transform()->SetPosition({30, 1, 0});
    body->SetIsKinematic(true);
    tw.StepSeconds(4.8);
    EXPECT_EQ(car->state, NpcCar::NpcCarState::hit);
    tw.StepSeconds(0.4);
    EXPECT_EQ(car->state, NpcCar::NpcCarState::run);
}

// The player's footprint passing a spawn point stores its pose, turned round when the vehicle
// drives against the road.
TEST_F(Traffic, PassingASpawnPointStoresARespawnPoseFacingTheWayOfTravel) {
    GameObject* root = GameObject::Create("Traffic");
    Road(root, "a", {{0, 0, 0}, {40, 0, 0}});
    EasyTrafficSystem* system = System(root);
    CreatCarTrigger* point = root->GetComponentsInChildren<CreatCarTrigger>()[1];  // at x = 10, facing +x
    for (float heading : {80.0f, -100.0f}) {
        GameObject* vehicle = GameObject::Create("Vehicle");
        vehicle->transform()->SetPosition({10, 1, 30});
        vehicle->transform()->SetEulerAngles({0, heading, 0});
        vehicle->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        GameObject* cube = GameObject::Create("ParkCube");
        cube->transform()->SetParent(vehicle->transform(), false);
        auto* box = cube->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 1, 4});
        tw.Step(2);
        vehicle->transform()->SetPosition({10, 1, 0});
        tw.Step(2);
        EXPECT_EQ(system->oldCarPosition, point->transform()->position()) << heading;
        EXPECT_NEAR(system->oldCarAngle.y, heading > 0 ? 90.0f : 270.0f, 0.1f) << heading;
        engine::DestroyImmediate(vehicle);
        tw.Step(1);
    }
}

}  // namespace
