#pragma once
// The game's global random generator. Same seed, same sequence on every machine and library:
// xorshift128+ and plain arithmetic, no std distributions. Not thread-safe: use it from the
// main thread (give workers their own seeded State if they need randomness).
#include <cstdint>

#include "engine/math/Quaternion.h"

namespace engine {

struct Random {
    struct State {
        uint64_t s0 = 0;
        uint64_t s1 = 0;
    };

    static void InitState(int seed);
    // Save and restore the sequence (replays, tests).
    static State state();
    static void SetState(const State& state);

    // [0, 1], both ends included.
    static float value();
    // [min, max), or min when max <= min.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion rotation();
};

}  // namespace engine
