// Every career level played by the autopilot with every car the game data lists, each both as it
// comes from a fresh store and fully upgraded (the car tasks ask for that; the top speed and the
// handling change with it): one benchmark per level, one play per combination, at a fixed 1/60 s
// step. A table of the plays (won or how it ended, stars, seconds used of those allowed) goes to
// standard output after the figures; a level whose record has no template yet is listed as such.
// The whole matrix runs for minutes: CAREER_MATRIX_LEVELS (numbers separated by commas) limits it
// to some levels, as CTest does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/LevelData.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGameTypes.h"
#include "kits/KitTypes.h"
#include "kits/gamedata/GDEDataManager.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"
#include "tools/ToolsTypes.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/MissionEventLog.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFullUpgrade = 5;
constexpr double kPastTheLimit = 20;  // seconds played on past the allowed time before giving up

struct Play {
    int level = 0;
    std::string car;
    int upgrade = 0;
    std::string outcome;
    int stars = 0;
    double used = 0;
    float allowed = 0;
};

std::vector<Play>& Plays() {
    static std::vector<Play> plays;
    return plays;
}

void UseShippedData() {
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;
}

const char* OutcomeName(MissionEventLog::Outcome outcome) {
    switch (outcome) {
        case MissionEventLog::Outcome::Won: return "won";
        case MissionEventLog::Outcome::Failed: return "failed";
        case MissionEventLog::Outcome::Running: return "not over";
    }
    return "?";
}

// One level with one car from a fresh store; the store is the test world's own.
Play PlayOnce(int level, const std::string& car, int upgrade) {
    Play play{level, car, upgrade};
    UseShippedData();
    engine::TestWorld tw;
    engine::Prefs::SetInt("UserData_nowlevel", level);
    engine::Prefs::SetString("UserData_nowcar", car);
    engine::Prefs::SetInt(car + "_nowLevel", upgrade);
    tw.Step(1, 11.0);  // past the start-up analytics hold, as a player would be
    engine::GameObject* player = engine::GameObject::Create("Autoplay");
    engine::DontDestroyOnLoad(player);
    player->AddComponent<Autopilot>();
    auto* report = player->AddComponent<MissionEventLog>();
    std::shared_ptr<LevelData> record = Main::Sington()->GetNowLevelData(level);
    play.allowed = record ? record->Time.get() : 0.0f;
    if (!engine::SceneManager::LoadScene("ingame")) {
        play.outcome = "scene did not load";
        return play;
    }
    tw.Step(2, kFrame);
    CarParkGameRule* rule = LevelRuleLink::Rule();
    if (!rule) {
        play.outcome = "no level rule";
        return play;
    }
    while (report->outcome == MissionEventLog::Outcome::Running && play.used < play.allowed + kPastTheLimit) {
        tw.Step(1, kFrame);
        play.used += kFrame;
    }
    play.outcome = OutcomeName(report->outcome);
    if (InGameMission* m = rule->ingameMission.get())
        play.stars = report->outcome == MissionEventLog::Outcome::Won ? m->star1 + m->star2 + m->star3 : 0;
    return play;
}

void CareerMatrix(benchmark::State& state, int level, std::vector<std::string> cars) {
    int wins = 0, plays = 0, stars = 0;
    double slowest = 0;
    for (auto _ : state) {
        for (const std::string& car : cars)
            for (int upgrade : {0, kFullUpgrade}) {
                Play play = PlayOnce(level, car, upgrade);
                ++plays;
                if (play.outcome == "won") {
                    ++wins;
                    stars += play.stars;
                    if (play.used > slowest) slowest = play.used;
                }
                Plays().push_back(play);
            }
    }
    state.counters["plays"] = plays;
    state.counters["wins"] = wins;
    state.counters["stars_per_win"] = wins ? static_cast<double>(stars) / wins : 0;
    state.counters["slowest_win_s"] = slowest;
    if (wins < plays) state.SkipWithError("some combinations were not won");
}

std::set<int> ChosenLevels() {
    std::set<int> chosen;
    if (const char* env = std::getenv("CAREER_MATRIX_LEVELS")) {
        std::stringstream list(env);
        std::string item;
        while (std::getline(list, item, ','))
            if (!item.empty()) chosen.insert(std::atoi(item.c_str()));
    }
    return chosen;
}

void PrintTable(double wallSeconds) {
    // Levels without a template were noted before any play; they stand in their place here.
    std::stable_sort(Plays().begin(), Plays().end(), [](const Play& a, const Play& b) { return a.level < b.level; });
    std::printf("\nlevel | car | upgrade | result | stars | used s | allowed s\n");
    for (const Play& p : Plays())
        std::printf("%5d | %s | %d | %s | %d | %.1f | %.0f\n", p.level, p.car.c_str(), p.upgrade, p.outcome.c_str(),
                    p.stars, p.used, p.allowed);
    std::printf("%zu plays in %.1f s of wall time\n", Plays().size(), wallSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);
    RegisterToolsTypes(types);

    // The levels and cars the shipped data lists, read once in a world of their own.
    std::vector<int> levels;
    std::vector<std::string> cars;
    {
        UseShippedData();
        engine::TestWorld tw;
        const std::set<int> chosen = ChosenLevels();
        for (const std::string& key : Main::Sington()->GetKeysBySchema("LevelData")) {
            const int n = std::atoi(key.c_str() + 5);  // "level" + number
            if (!chosen.empty() && !chosen.count(n)) continue;
            const auto file = std::filesystem::path(PARKWAY_RESOURCES_DIR) / "Level" / ("Level" + std::to_string(n) + ".json");
            if (std::filesystem::exists(file))
                levels.push_back(n);
            else
                Plays().push_back({n, "-", 0, "no template yet", 0, 0, 0});
        }
        cars = Main::Sington()->GetKeysBySchema("Car");
    }
    for (int n : levels)
        benchmark::RegisterBenchmark(("CareerMatrix/level:" + std::to_string(n)).c_str(),
                                     [n, cars](benchmark::State& state) { CareerMatrix(state, n, cars); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();

    benchmark::Initialize(&argc, argv);
    const auto start = std::chrono::steady_clock::now();
    benchmark::RunSpecifiedBenchmarks();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    benchmark::Shutdown();
    PrintTable(wall.count());
    return 0;
}
