/*
 * Puts the engine's shared resources, settings and random state in a known condition, then runs a
 * world on a clock that moves only when stepped.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace engine {

TestWorld::TestWorld(std::optional<std::filesystem::path> resourceRoot, int seed) {
    previousRoot_ = Resources::Root();
    if (resourceRoot) Resources::SetRoot(*resourceRoot);
    Resources::ClearCache();
    Prefs::Use(Prefs::InMemory());
    Random::InitState(seed);
    world_ = std::make_unique<World>();
    auto clock = std::make_unique<ManualClock>();
    // The world owns the clock, so clock_ is valid only while world_ lives.
    clock_ = clock.get();
    world_->SetClock(std::move(clock));
}

TestWorld::~TestWorld() {
    world_.reset();
    Resources::ClearCache();
    Resources::SetRoot(previousRoot_);
}

void TestWorld::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(dt);
        world_->Step();
    }
}

void TestWorld::StepSeconds(double seconds, double dt) {
    // Taking off 1e-9 keeps rounding noise from adding a frame; 0.05 s at 0.02 gives 2.5, so 3
    // frames.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    Step(frames, dt);
}

}  // namespace engine
