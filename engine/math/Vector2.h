/*
 * Holds two floats and the arithmetic on them, with the short operations inline and the longer
 * ones only declared. Lengths, distances and normalizing all go through sqrMagnitude, and Lerp
 * clamps t before handing over to LerpUnclamped. Operators return new values, while the compound
 * assignments and Normalize change the vector in place.
 */
#pragma once
// 2D vector: screen positions, UI layout and ground-plane maths.
#include "engine/math/MathIndex.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // An index other than 0 or 1 is logged and reads/writes x.
    float& operator[](int i) {
        if (i == 1) return y;
        if (i != 0) detail::LogBadComponentIndex("Vector2", i);
        return x;
    }
    // Reuses the mutable overload so both share one index check; the cast is harmless because that
    // overload only reads here and the result is returned by value.
    float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    // Enough for comparing lengths without a square root. The squares overflow to infinity once a
    // component passes roughly 1.8e19.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to give a stable direction.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    // A vector of length 1e-5 or less becomes zero, so callers that need a direction must test for
    // that afterwards.
    void Normalize() { *this = normalized(); }

    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // The divisor is not checked: zero yields infinities or NaN.
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // A t outside 0..1 extrapolates: from 2 to 6 with t 1.5 gives 8.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Expects a unit normal, since its length enters the result squared. Direction (1, -1) on
    // normal (0, 1) has dot -1 and f 2, giving (1, 1).
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // velocity is both input and output: keep one variable per smoothed value and pass it back
    // unchanged each frame, starting from zero for a standstill.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
inline Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
inline Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
inline Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Approximate: positions that went through float arithmetic rarely match bit for bit.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Follows the tolerance of ==, so vectors less than about 1e-5 apart are not different. A NaN
// component makes the vector unequal even to itself.
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
