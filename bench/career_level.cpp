// Career levels played headless by the autopilot at a fixed 1/60 s step: the shipped driving
// scene, level template and car, from loading "ingame" to the win (level 1, and level 10, the
// longest). Reports frames per second of wall time ("fps") and of the thread's own CPU time
// ("cpu_fps", steadier while other work shares the machine); budget: at least 45,000 on one
// core. Loading the scene is left out of the timing, the frames of the level are in it.
#include <benchmark/benchmark.h>

#include <time.h>

#include <optional>

#include "core/records/GameDataExtensions.h"
#include "engine/RegisterEngineTypes.h"
#include "game/RegisterGameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "kits/gamedata/GDEDataManager.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MissionEventLog.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrameLimit = 60 * 200;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void CareerLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;  // the shipped game data

    long frames = 0;
    size_t logLines = 0;
    double cpu = 0;
    bool won = true;
    std::optional<engine::TestWorld> tw;
    for (auto _ : state) {
        state.PauseTiming();
        tw.emplace();
        engine::Prefs::SetInt("UserData_nowlevel", level);
        tw->Step(1, 11.0);  // past the start-up analytics hold, as a player would be
        engine::GameObject* player = engine::GameObject::Create("Autoplay");
        engine::DontDestroyOnLoad(player);
        player->AddComponent<Autopilot>();
        auto* report = player->AddComponent<MissionEventLog>();
        engine::SceneManager::LoadScene("ingame");
        tw->Step(2, kFrame);
        state.ResumeTiming();

        int played = 0;
        const double cpuStart = ThreadCpuSeconds();
        while (report->outcome == MissionEventLog::Outcome::Running && played < kFrameLimit) {
            tw->Step(1, kFrame);
            ++played;
        }
        cpu += ThreadCpuSeconds() - cpuStart;
        frames += played;
        won = won && report->outcome == MissionEventLog::Outcome::Won;

        state.PauseTiming();
        logLines += tw->log().Entries().size();
        tw.reset();
        state.ResumeTiming();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["cpu_fps"] = cpu > 0 ? frames / cpu : 0;
    state.counters["log_lines_per_level"] = static_cast<double>(logLines) / state.iterations();
    state.counters["frames_per_level"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    if (!won) state.SkipWithError("the autopilot did not win the level");
}
BENCHMARK(CareerLevel)->ArgName("level")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
