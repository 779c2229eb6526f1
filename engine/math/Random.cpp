#include "engine/math/Random.h"

#include <random>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Spreads a small seed over 128 bits so nearby seeds give unrelated sequences.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

Random::State FromSeed(uint64_t seed) {
    Random::State s;
    s.s0 = SplitMix64(seed);
    s.s1 = SplitMix64(seed);
    if (s.s0 == 0 && s.s1 == 0) s.s1 = 1;  // all-zero is the generator's one dead state
    return s;
}

// Unseeded runs differ from each other, as players expect; tests and replays call InitState.
Random::State& Global() {
    static Random::State state = FromSeed((uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    return state;
}

uint64_t Next() {
    Random::State& s = Global();
    uint64_t a = s.s0;
    const uint64_t b = s.s1;
    const uint64_t result = a + b;
    s.s0 = b;
    a ^= a << 23;
    s.s1 = a ^ b ^ (a >> 18) ^ (b >> 5);
    return result;
}

}  // namespace

void Random::InitState(int seed) { Global() = FromSeed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

Random::State Random::state() { return Global(); }

void Random::SetState(const State& state) {
    if (state.s0 == 0 && state.s1 == 0) {
        LogWarning("Random::SetState: the all-zero state would repeat 0 forever; seeding with 0 instead");
        InitState(0);
        return;
    }
    Global() = state;
}

float Random::value() {
    // Top 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1.0 come out too.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t offset = ((Next() >> 32) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    float r = min + (max - min) * value();
    // Rounding in the blend could step just outside the ends.
    return Mathf::Clamp(r, Mathf::Min(min, max), Mathf::Max(min, max));
}

// Rejection sampling keeps every machine on identical results (no sin/cos from the C library).
// Each coordinate is drawn in its own statement: the order a compiler evaluates a call's
// arguments in is its own choice (g++ and clang differ), and the sequence must not depend on it.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        Vector2 p(x, y);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        Vector3 p(x, y, z);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Quaternion Random::rotation() {
    // Uniform in the 4D ball, then onto its surface: a uniform rotation.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float w = Range(-1.0f, 1.0f);
        Quaternion q(x, y, z, w);
        float sqr = Quaternion::Dot(q, q);
        if (sqr <= 1.0f && sqr > 1e-4f) {
            float inv = 1.0f / std::sqrt(sqr);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

}  // namespace engine
