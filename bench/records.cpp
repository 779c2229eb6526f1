// Game-data records: the garage fetches the shown car again on every page refresh, so building a
// Car with its 15 items (and its applied items and unlock kind) from the shipped data, with the
// stored progress of a long-played game laid over it, must stay cheap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/records/Car.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/ItemKeys.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

// Progress on every field the game writes, plus the other keys a played game keeps. The file
// store reads through the same in-memory table, so an in-memory store measures the same look-ups.
void PopulateStore() {
    engine::Prefs::Use(engine::Prefs::InMemory());
    using engine::Prefs;
    for (const auto& [schema, key] : ItemKeys::all) {
        std::string k(key);
        if (schema == "Car") {
            Prefs::SetInt(k + "_isunlcok", 1);
            Prefs::SetInt(k + "_nowLevel", 3);
            for (const char* field : {"_temppaint", "_nowpaint"}) Prefs::SetString(k + field, k + "_Paint2");
            for (const char* field : {"_tempwheel", "_nowwheel"}) Prefs::SetString(k + field, k + "_Wheel3");
        } else if (schema == "Item" || schema == "SceneData") {
            Prefs::SetInt(k + "_isunlcok", 1);
        } else if (schema == "LevelData") {
            for (const char* field : {"_isunlcok", "_mission1complete", "_mission2complete", "_mission3complete"})
                Prefs::SetInt(k + field, 1);
            Prefs::SetInt(k + "_nowStars", 3);
            Prefs::SetInt(k + "_weatherSave", 2);
        }
    }
    for (int i = 0; i < 300; ++i) Prefs::SetInt("levelShowCupAnim" + std::to_string(i), 1);
}

void BM_FetchCarWithItems(benchmark::State& state) {
    engine::SetConsoleLogging(false);
    PopulateStore();
    GameDataExtensions::InitGDEDataManager();
    constexpr int kFetches = 1000;
    std::vector<double> micros(kFetches);
    for (auto _ : state) {
        for (int i = 0; i < kFetches; ++i) {
            auto started = std::chrono::steady_clock::now();
            auto car = GameDataExtensions::TryGetCustom<Car>("car3");
            benchmark::DoNotOptimize(car);
            micros[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["fetch_median_us"] = micros[kFetches / 2];
    state.counters["fetch_p90_us"] = micros[kFetches * 9 / 10];
    state.SetItemsProcessed(state.iterations() * kFetches);
}
BENCHMARK(BM_FetchCarWithItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
