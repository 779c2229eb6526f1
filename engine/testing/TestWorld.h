#pragma once
// A fresh engine for a test: manual clock, in-memory stored settings, seeded random, captured log
// and optionally its own resource folder. Step() runs frames of a fixed length.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

class TestWorld {
public:
    explicit TestWorld(std::optional<std::filesystem::path> resourceRoot = std::nullopt, int seed = 1234);
    ~TestWorld();

    World& world() { return *world_; }
    ManualClock& clock() { return *clock_; }
    LogCapture& log() { return log_; }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of `dt` until `seconds` of clock time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);

    double frameDt = 1.0 / 60.0;

private:
    LogCapture log_;
    std::filesystem::path previousRoot_;
    std::unique_ptr<World> world_;
    ManualClock* clock_ = nullptr;
};

}  // namespace engine
