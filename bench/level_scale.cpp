// How a career level's frame cost grows with what is in it: career level 1 loaded headless at a
// fixed 1/60 s step, then 100 or 1,000 static props (mesh, renderer, box collider) or 1, 10 or 100
// extra cars of the first template (controls off, on a floor of their own) are added.
//
// The extras are switched on and off in turns within one world, so every figure is a difference
// measured side by side: "extra_us" is the median over the rounds of (frame cost with the extras
// - frame cost without), "us_each" that divided by their number. Goals: 1,000 props under 5 us a
// frame in all; vehicles under 10 us each, and about the same each at 1, 10 and 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GameDataExtensions.h"
#include "game/RegisterGameTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "kits/gamedata/GDEDataManager.h"
#include "kits/vehicle/CarController.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;
constexpr int kRounds = 7;
constexpr int kFramesPerHalf = 90;
constexpr int kSettleFrames = 10;  // after switching, before timing: wake-ups and sleeps settle
const Vector3 kYard{400, 0, 400};  // far from the level's road, so nothing meets the player

void RegisterEverything() {
    auto& types = TypeRegistry::Global();
    RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;  // the shipped game data
}

void LoadLevelOne(TestWorld& tw) {
    Prefs::SetInt("UserData_nowlevel", 1);
    tw.Step(1, 11.0);  // past the start-up analytics hold
    SceneManager::LoadScene("ingame");
    tw.Step(30, kFrame);
}

GameObject* Floor(float size) {
    GameObject* floor = GameObject::Create("ScaleFloor");
    floor->transform()->SetPosition(kYard + Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize({size, 1, size});
    return floor;
}

GameObject* Props(int count) {
    GameObject* root = GameObject::Create("ScaleProps");
    auto mesh = Resources::Load<Mesh>("Bus/Parts/Box");
    auto material = Resources::Load<Material>("Bus/Materials/car1_body");
    const int side = 32;
    for (int i = 0; i < count; ++i) {
        GameObject* prop = GameObject::Create("Prop");
        prop->transform()->SetParent(root->transform(), false);
        prop->transform()->SetPosition(kYard + Vector3(4.0f * (i % side), 0.5f, 4.0f * (i / side)));
        prop->AddComponent<MeshFilter>()->sharedMesh = mesh;
        prop->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        prop->AddComponent<BoxCollider>();
    }
    return root;
}

GameObject* Vehicles(int count) {
    GameObject* root = GameObject::Create("ScaleVehicles");
    auto car = Resources::Load<Template>("Bus/car1");
    const int side = 10;
    for (int i = 0; i < count; ++i) {
        Vector3 at = kYard + Vector3(-150.0f + 15.0f * (i % side), 0.2f, -150.0f + 15.0f * (i / side));
        GameObject* v = Instantiate(car, at, Quaternion::identity(), root->transform());
        if (!v) break;
        v->tag = "Untagged";  // the level looks for its own player by tag
        if (auto* controller = v->GetComponent<kits::CarController>()) controller->canControl = false;
    }
    return root;
}

double MicrosPerFrame(TestWorld& tw) {
    tw.Step(kSettleFrames, kFrame);
    auto start = std::chrono::steady_clock::now();
    tw.Step(kFramesPerHalf, kFrame);
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / kFramesPerHalf;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void LevelScale(benchmark::State& state) {
    const int props = static_cast<int>(state.range(0));
    const int vehicles = static_cast<int>(state.range(1));
    SetConsoleLogging(false);
    RegisterEverything();
    std::optional<TestWorld> tw;
    double extra = 0, base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tw.emplace();
        LoadLevelOne(*tw);
        GameObject* floor = Floor(400);
        GameObject* extras = props > 0 ? Props(props) : Vehicles(vehicles);
        tw->Step(60, kFrame);  // cars settle on the floor
        state.ResumeTiming();

        std::vector<double> without, with, differences;
        for (int round = 0; round < kRounds; ++round) {
            extras->SetActive(false);
            double off = MicrosPerFrame(*tw);
            extras->SetActive(true);
            double on = MicrosPerFrame(*tw);
            without.push_back(off);
            with.push_back(on);
            differences.push_back(on - off);
        }
        extra = Median(differences);
        base = Median(without);

        state.PauseTiming();
        (void)floor;
        tw.reset();
        state.ResumeTiming();
    }
    const int count = std::max(1, props + vehicles);
    state.counters["base_us"] = base;
    state.counters["extra_us"] = extra;
    state.counters["us_each"] = extra / count;
}
BENCHMARK(LevelScale)
    ->ArgNames({"props", "vehicles"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({0, 1})
    ->Args({0, 10})
    ->Args({0, 100})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
