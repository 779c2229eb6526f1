// The physics step of a level-like world: ground, 30 static boxes, the player's car on four
// wheels, 20 kinematic traffic cars circling, 5 trigger bays. Stepped 1,000 times through the
// engine (frames of one fixed step each: scripts, transform hand-over, wheels, Bullet, contact
// pairs) and, beside it, the same bodies stepped through Bullet directly with the same wheel rays
// and trigger scan. Budget: the engine within 1.3 times Bullet alone (the "ratio" counter).
#include <benchmark/benchmark.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/FixedVehicleInput.h"
#include "kits/vehicle/VehicleTypes.h"

namespace {

using namespace engine;

constexpr int kSteps = 1000;
constexpr float kDt = 0.02f;
constexpr int kStatics = 30, kTraffic = 20, kBays = 5;
constexpr float kTrafficRadius = 40.0f, kTrafficSpeed = 10.0f;  // m, m/s
const Vector3 kCarSize{1.8f, 0.5f, 4.0f};
const Vector3 kWheelSpots[] = {{-0.9f, 0, 1.4f}, {0.9f, 0, 1.4f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};

Vector3 StaticSpot(int i) { return {-70.0f + 10.0f * (i % 15), 1.0f, i < 15 ? 70.0f : -70.0f}; }
Vector3 BaySpot(int i) {
    float a = 6.28318f * i / kBays;
    return {15.0f * std::cos(a), 1.0f, 15.0f * std::sin(a)};
}
void TrafficPose(int i, int step, Vector3& p, float& yawRadians) {
    float a = 6.28318f * i / kTraffic + kTrafficSpeed / kTrafficRadius * kDt * step;
    p = {kTrafficRadius * std::cos(a), 0.75f, kTrafficRadius * std::sin(a)};
    yawRadians = -a;
}

// ---- through the engine ----

class TrafficMover : public Script {
public:
    int index = 0;
    int step = 0;
    void Awake() override { body = GetComponent<Rigidbody>(); }
    void FixedUpdate() override {
        Vector3 p;
        float yaw;
        TrafficPose(index, ++step, p, yaw);
        body->MovePosition(p);
        body->MoveRotation(Quaternion::AngleAxis(yaw * Mathf::Rad2Deg, Vector3::up()));
    }
    Rigidbody* body = nullptr;
};

struct EngineLevel {
    TestWorld tw;
    kits::FixedVehicleInput input;

    EngineLevel() {
        RegisterPhysicsTypes(TypeRegistry::Global());
        kits::RegisterVehicleTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<TrafficMover>("TrafficMover");
        auto box = [](const char* name, const Vector3& at, const Vector3& size) {
            GameObject* g = GameObject::Create(name);
            g->transform()->SetPosition(at);
            g->AddComponent<BoxCollider>()->SetSize(size);
            return g;
        };
        box("ground", {0, -0.5f, 0}, {400, 1, 400});
        for (int i = 0; i < kStatics; ++i) box("crate", StaticSpot(i), {2, 2, 2});
        for (int i = 0; i < kBays; ++i) box("bay", BaySpot(i), {4, 2, 6})->GetComponent<BoxCollider>()->SetIsTrigger(true);
        for (int i = 0; i < kTraffic; ++i) {
            Vector3 p;
            float yaw;
            TrafficPose(i, 0, p, yaw);
            GameObject* g = box("npc", p, {1.8f, 1.5f, 4.0f});
            g->AddComponent<Rigidbody>()->SetIsKinematic(true);
            g->AddComponent<TrafficMover>()->index = i;
        }
        GameObject* car = box("car", {15, 0.6f, 0}, kCarSize);
        car->AddComponent<Rigidbody>()->SetMass(1200);
        auto* controller = car->AddComponent<kits::CarController>();
        Ref<WheelCollider>* slots[] = {&controller->frontLeftWheel, &controller->frontRightWheel,
                                       &controller->rearLeftWheel, &controller->rearRightWheel};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create("wheel");
            w->transform()->SetParent(car->transform(), false);
            w->transform()->SetLocalPosition(kWheelSpots[i]);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.35f;
            *slots[i] = wheel;
        }
        controller->maxspeed = 40;
        controller->SetInput(&input);
        input.SetAxis("Vertical", 0.6f);
        input.SetAxis("Horizontal", 0.35f);
    }
    void Run(int steps) { tw.Step(steps, kDt); }
};

// ---- Bullet alone ----

struct BulletLevel {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> traffic;
    btRigidBody* car = nullptr;
    float compression[4] = {0, 0, 0, 0};
    int step = 0;
    int touching = 0;

    btCollisionShape* Box(const Vector3& size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    void AddStatic(const Vector3& at, const Vector3& size, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(Box(size));
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(o.get());
        o->forceActivationState(ISLAND_SLEEPING);
        objects.push_back(std::move(o));
    }
    btRigidBody* AddBody(const Vector3& at, const Vector3& size, float mass) {
        btCollisionShape* shape = Box(size);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        btRigidBody* raw = body.get();
        if (mass == 0) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(raw);
        objects.push_back(std::move(body));
        return raw;
    }

    BulletLevel() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        AddStatic({0, -0.5f, 0}, {400, 1, 400}, false);
        for (int i = 0; i < kStatics; ++i) AddStatic(StaticSpot(i), {2, 2, 2}, false);
        for (int i = 0; i < kBays; ++i) AddStatic(BaySpot(i), {4, 2, 6}, true);
        for (int i = 0; i < kTraffic; ++i) {
            Vector3 p;
            float yaw;
            TrafficPose(i, 0, p, yaw);
            traffic.push_back(AddBody(p, {1.8f, 1.5f, 4.0f}, 0));
        }
        car = AddBody({15, 0.6f, 0}, kCarSize, 1200);
    }

    // The same suspension and grip work as the engine's wheels, in its simplest form.
    void Wheels() {
        const btTransform& t = car->getWorldTransform();
        btVector3 up = t.getBasis().getColumn(1), forward = t.getBasis().getColumn(2);
        for (int i = 0; i < 4; ++i) {
            btVector3 origin = t * btVector3(kWheelSpots[i].x, kWheelSpots[i].y, kWheelSpots[i].z);
            btVector3 to = origin - up * 0.65f;
            btCollisionWorld::ClosestRayResultCallback ray(origin, to);
            ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            world.rayTest(origin, to, ray);
            if (!ray.hasHit()) continue;
            float c = 0.3f - std::clamp(ray.m_closestHitFraction * 0.65f - 0.35f, 0.0f, 0.3f);
            btVector3 rel = ray.m_hitPointWorld - car->getCenterOfMassPosition();
            float closing = -car->getVelocityInLocalPoint(rel).dot(up);
            compression[i] = c;
            float force = std::max(0.0f, 300 * 9.81f + 35000 * (c - 0.15f) + 4500 * closing);
            car->applyForce(up * force, rel);
            btVector3 side = ray.m_hitNormalWorld.cross(forward).normalized();
            float slide = car->getVelocityInLocalPoint(rel).dot(side);
            float mass = 1.0f / car->computeImpulseDenominator(ray.m_hitPointWorld, side);
            float limit = force * kDt;
            car->applyImpulse(side * std::clamp(-slide * mass, -limit, limit), rel);
            if (i >= 2) car->applyImpulse(forward * 1000 * kDt, rel);
        }
    }

    void Run(int steps) {
        for (int s = 0; s < steps; ++s) {
            ++step;
            for (int i = 0; i < kTraffic; ++i) {
                Vector3 p;
                float yaw;
                TrafficPose(i, step, p, yaw);
                traffic[i]->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), yaw), btVector3(p.x, p.y, p.z)));
            }
            Wheels();
            world.stepSimulation(kDt, 0, kDt);
            touching = 0;
            for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
                if (dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0) ++touching;
        }
    }
};

template <class Level>
double TimeSteps() {
    Level level;
    auto start = std::chrono::steady_clock::now();
    level.Run(kSteps);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineLevelSteps(benchmark::State& state) {
    SetConsoleLogging(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<EngineLevel>();
        state.ResumeTiming();
        level->Run(kSteps);
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_EngineLevelSteps)->Unit(benchmark::kMillisecond);

void BM_BulletDirectSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<BulletLevel>();
        state.ResumeTiming();
        level->Run(kSteps);
        state.PauseTiming();
        level.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BulletDirectSteps)->Unit(benchmark::kMillisecond);

// Both in turn, best of three each, so the ratio compares like with like on this machine.
void BM_EngineOverBulletRatio(benchmark::State& state) {
    SetConsoleLogging(false);
    double engine = 1e9, bullet = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            engine = std::min(engine, TimeSteps<EngineLevel>());
            bullet = std::min(bullet, TimeSteps<BulletLevel>());
        }
    }
    state.counters["engine_us_per_step"] = engine / kSteps * 1e6;
    state.counters["bullet_us_per_step"] = bullet / kSteps * 1e6;
    state.counters["ratio"] = engine / bullet;
}
BENCHMARK(BM_EngineOverBulletRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
