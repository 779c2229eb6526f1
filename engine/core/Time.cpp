/*
 * Reads real time from the current World, restores the shared frame-time defaults and implements
 * the real clock.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/World.h"

namespace engine {

double Time::realtimeSinceStartup() {
    World* world = World::TryCurrent();
    return world ? world->realtimeSinceStartup() : 0.0;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0.0f;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

double RealClock::Now() {
    using namespace std::chrono;
    // steady_clock never runs backwards when the system time is adjusted, so later readings are
    // never smaller.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
