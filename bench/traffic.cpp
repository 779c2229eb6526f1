// Traffic at full load, headless at a fixed 1/60 s step: the shipped traffic cars on ten looping
// spline roads around the shipped city bus, which carries the traffic zone over the whole
// network. Reports frames per second of wall time ("fps") and of the thread's CPU time
// ("cpu_fps"), and the CPU time per frame ("cpu_us_per_frame"): against the same scene without
// traffic (cars/0) it gives the cost of one car. Budget: at least 1000 frames per second with 200 cars on one core.
#include <benchmark/benchmark.h>

#include <time.h>

#include <optional>
#include <string>
#include <vector>

#include "core/records/GameDataExtensions.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/gamedata/GDEDataManager.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"
#include "vehicles/traffic/NpcCar.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
constexpr int kRoads = 10;
constexpr int kFramesPerIteration = 600;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// A rounded rectangle of control points, 200 by 40 units; its last point leads back to its first.
kits::Spline* LoopRoad(GameObject* root, float x) {
    GameObject* road = GameObject::Create("Road");
    road->transform()->SetParent(root->transform(), false);
    road->transform()->SetLocalPosition({x, 0, 0});
    auto* spline = road->AddComponent<kits::Spline>();
    const std::vector<Vector3> corners = {{0, 0, -100}, {0, 0, 100}, {10, 0, 110}, {30, 0, 110},
                                          {40, 0, 100}, {40, 0, -100}, {30, 0, -110}, {10, 0, -110}};
    for (const Vector3& c : corners) {
        GameObject* cp = GameObject::Create("cp");
        cp->transform()->SetParent(road->transform(), false);
        cp->transform()->SetLocalPosition(c);
        cp->AddComponent<kits::SplineControlPoint>();
    }
    auto* last = spline->LastVisibleControlPoint();
    last->gameObject()->AddComponent<TrafficPointInfo>()->nextSegments = {spline->FirstVisibleControlPoint()};
    return spline;
}

struct Scene {
    std::optional<engine::TestWorld> tw;

    void Build(int cars) {
        tw.emplace();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});

        // The player's bus with the traffic zone over the whole network.
        GameObject* bus = engine::Instantiate(engine::Resources::Load<engine::Template>("Bus/car1"),
                                              Vector3{-40, 0.8f, 0}, engine::Quaternion::identity());
        GameObject* zone = GameObject::Create("CarMainTrigger");
        zone->layer = engine::LayerMask::NameToLayer("TrafficPoint");
        zone->transform()->SetParent(bus->transform(), false);
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(700);

        GameObject* root = GameObject::Create("Traffic");
        auto source = engine::Resources::Load<engine::Template>("Traffic/TrafficCar");
        const int perRoad = (cars + kRoads - 1) / kRoads;
        int made = 0;
        for (int r = 0; r < kRoads && made < cars; ++r) {
            kits::Spline* road = LoopRoad(root, r * 60.0f);
            const float length = road->Length();
            for (int k = 0; k < perRoad && made < cars; ++k, ++made) {
                const float tf = road->DistanceToTF(length * k / perRoad);
                GameObject* car = engine::Instantiate(
                    source, road->Interpolate(tf), engine::Quaternion::LookRotation(road->GetTangent(tf)));
                auto* npc = car->GetComponent<NpcCar>();
                const auto& points = road->ControlPoints();
                for (const auto& p : points)
                    if (p->TF() > tf) {
                        npc->target = p.get();
                        break;
                    }
                if (!npc->target) npc->target = points.front().get();
            }
        }
        tw->Step(30, kFrame);  // every car under way, the zone's contacts made
    }
};

void Traffic(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;

    Scene scene;
    long frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Build(cars);
        state.ResumeTiming();
        const double cpuStart = ThreadCpuSeconds();
        for (int i = 0; i < kFramesPerIteration; ++i) scene.tw->Step(1, kFrame);
        cpu += ThreadCpuSeconds() - cpuStart;
        frames += kFramesPerIteration;
        state.PauseTiming();
        scene.tw.reset();
        state.ResumeTiming();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["cpu_fps"] = cpu > 0 ? frames / cpu : 0;
    state.counters["cpu_us_per_frame"] = frames > 0 ? cpu / frames * 1e6 : 0;
}
BENCHMARK(Traffic)->ArgName("cars")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
