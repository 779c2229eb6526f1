/*
 * Holds the scalar helpers too long to sit inline: list extremes, angle stepping, damping,
 * rounding, powers of two and noise. The angle versions first turn the target into a signed
 * shortest difference and then reuse the plain scalar versions. Nothing is stored between calls;
 * SmoothDamp keeps its state in the caller's velocity variable, so each damped value needs its
 * own.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {
namespace {

template <typename T>
T ListExtreme(std::initializer_list<T> values, bool wantMax) {
    if (values.size() == 0) return T(0);
    T best = *values.begin();
    for (T v : values) {
        // Comparisons with NaN are false, so a NaN later in the list is skipped, while one in
        // first place stays as the result.
        if (wantMax ? v > best : v < best) best = v;
    }
    return best;
}

// Integer hash of a lattice corner; fixed so the noise field is the same everywhere, forever.
uint32_t HashCorner(uint32_t ix, uint32_t iy) {
    // Unsigned arithmetic wraps by definition, which the hash relies on; signed overflow would be
    // undefined.
    uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot of one of eight unit gradients with the offset from the corner.
float CornerGradient(uint32_t hash, float dx, float dy) {
    constexpr float kDiagonal = 0.70710678f;
    // The low three bits choose the gradient: four along the axes, four diagonals scaled back to
    // unit length.
    switch (hash & 7u) {
        case 0: return dx;
        case 1: return -dx;
        case 2: return dy;
        case 3: return -dy;
        case 4: return (dx + dy) * kDiagonal;
        case 5: return (dx - dy) * kDiagonal;
        case 6: return (-dx + dy) * kDiagonal;
        default: return (-dx - dy) * kDiagonal;
    }
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring noise cells join
// without creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return ListExtreme(values, false); }
int Mathf::Min(std::initializer_list<int> values) { return ListExtreme(values, false); }
float Mathf::Max(std::initializer_list<float> values) { return ListExtreme(values, true); }
int Mathf::Max(std::initializer_list<int> values) { return ListExtreme(values, true); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // From 350 to 10 with a step of 5, delta is 20 and the result 355. Results are not wrapped and
    // can pass 360.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;  // a paused frame must not divide by zero
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the working target closer: from 0 towards 100 with maxSpeed 10 and
    // smoothTime 0.5, change is -5 and the spring aims at 5. The real target is kept for the
    // overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: once past the target, sit on it and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to the turn nearest current, so 350 to 10 is damped as 350 to 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float v) {
    double whole = std::floor(static_cast<double>(v));
    double fraction = static_cast<double>(v) - whole;
    if (fraction > 0.5) return static_cast<float>(whole + 1.0);
    if (fraction < 0.5) return static_cast<float>(whole);
    // Exact half: pick the even neighbour. For -2.5, whole is -3, which is odd, so the result is
    // -2. NaN and infinity also end up here and pass through unchanged.
    return static_cast<float>(std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0);
}

int Mathf::ToIntSaturated(float whole) {
    if (whole != whole) return 0;
    // The bound is 2^31 because INT_MAX has no exact float; casting anything this large would be
    // undefined.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

int Mathf::NextPowerOfTwo(int v) {
    constexpr int kLargest = 1 << 30;
    if (v <= 1) return 1;
    // Caps before the loop, since shifting past 2^30 would overflow int.
    if (v >= kLargest) return kLargest;
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int v) {
    int upper = NextPowerOfTwo(v);
    int lower = upper > 1 ? upper >> 1 : 1;
    if (v >= upper) return upper;
    // For 5 the distances to 4 and 8 are 1 and 3, giving 4; for 6 they tie at 2, giving 8.
    return (v - lower) < (upper - v) ? lower : upper;
}

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double fx = std::floor(static_cast<double>(x));
    double fy = std::floor(static_cast<double>(y));
    // Lattice coordinates wrap at 2^32 cells, far beyond any level size.
    auto ix = static_cast<uint32_t>(static_cast<int64_t>(std::fmod(fx, 4294967296.0)));
    // Goes through int64_t because converting a negative double straight to unsigned is undefined.
    // Cell -1 becomes 4294967295, and adding 1 wraps to cell 0, so noise continues across the
    // origin.
    auto iy = static_cast<uint32_t>(static_cast<int64_t>(std::fmod(fy, 4294967296.0)));
    float dx = static_cast<float>(static_cast<double>(x) - fx);
    float dy = static_cast<float>(static_cast<double>(y) - fy);

    // Each corner sees the sample relative to itself. On a lattice point the offset to the first
    // corner is zero and so are both fade weights, which is why the result there is 0.5.
    float n00 = CornerGradient(HashCorner(ix, iy), dx, dy);
    float n10 = CornerGradient(HashCorner(ix + 1u, iy), dx - 1.0f, dy);
    float n01 = CornerGradient(HashCorner(ix, iy + 1u), dx, dy - 1.0f);
    float n11 = CornerGradient(HashCorner(ix + 1u, iy + 1u), dx - 1.0f, dy - 1.0f);
    float u = Fade(dx);
    float v = Fade(dy);
    float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // Unit gradients keep |n| <= sqrt(1/2); stretch that to fill [0, 1].
    return Clamp01(0.5f + n * 0.70710678f);
}

}  // namespace engine
