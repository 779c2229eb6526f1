// Stored settings: a set is a synced write to disk and must stay well under a millisecond; a get
// is a look-up in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

// A file store in a fresh temp folder for one benchmark, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        engine::SetConsoleLogging(false);
        folder_ = std::filesystem::temp_directory_path() /
                  ("parkway-prefs-bench-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
        engine::Prefs::Use(engine::Prefs::OpenFile(folder_ / "prefs.db"));
    }
    ~BenchStore() {
        engine::Prefs::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) engine::Prefs::SetInt("economy.coins", ++coins);
}
BENCHMARK(BM_PrefsSetInt)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    engine::Prefs::SetInt("economy.coins", 1250);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("economy.coins"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetString(benchmark::State& state) {
    BenchStore store;
    const std::string names[] = {"city bus 12", "forklift with a long trailer", "crane"};
    size_t next = 0;
    for (auto _ : state) engine::Prefs::SetString("garage.selected", names[next++ % 3]);
}
BENCHMARK(BM_PrefsSetString)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
