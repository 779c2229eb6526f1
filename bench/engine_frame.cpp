// Engine overhead: one frame with 10,000 idle scripts (budget: under 1 ms).
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/testing/TestWorld.h"

namespace {

struct IdleScript : engine::Script {
    void Update() override {}
};

void BM_FrameWithIdleScripts(benchmark::State& state) {
    engine::SetConsoleLogging(false);
    engine::TestWorld tw;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<IdleScript>();
    tw.Step();  // first frame runs every Start
    for (auto _ : state) tw.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleScripts)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
