/*
 * Pins down Mathf on hand-worked values, with tables of cases that stream the failing input into
 * the message. Rounding, angles, wrapping and blending are single calls compared with an expected
 * number. The smoothing tests instead run a frame loop that feeds each result and the velocity
 * back into the next call, and the noise test checks properties over many samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"

using engine::Mathf;

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The last case guards against
// rounding by adding 0.5: floats near 1e7 are 1 apart, so 10000001 + 0.5 would itself round to
// 10000002.
TEST(MathfRounding, HalvesGoToEven) {
    struct Case { float in; int expected; };
    const std::vector<Case> cases = {
        {2.5f, 2},  {3.5f, 4},  {0.5f, 0},  {1.5f, 2},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {-3.5f, -4}, {2.4f, 2}, {2.6f, 3},  {-2.6f, -3}, {-0.4f, 0}, {1e7f + 1.0f, 10000001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
        // Round may return -0 for -0.5 or -0.4; that still passes, since -0.0f == 0.0f.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
    }
}

// Casting a NaN or an out-of-range float to int is undefined in C++, so the bounds have to be
// applied before the cast. The -0.5 cases show floor and ceil apart from plain truncation, which
// would give 0 for both.
TEST(MathfRounding, BadFloatsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

// The range is above -180 up to and including 180, so a half turn comes out as +180 in either
// direction. For -725 to 725 the raw difference is 1450, and taking off four turns of 360 leaves
// 10.
TEST(MathfAngles, DeltaAngleIsShortestWayInHalfOpenRange) {
    struct Case { float current, target, expected; };
    const std::vector<Case> cases = {
        {0, 90, 90},    {0, 270, -90}, {10, -10, -20}, {350, 10, 20},  {10, 350, -20},
        {0, 180, 180},  {180, 0, 180}, {0, -180, 180}, {720, 0, 0},    {0, 540, 180},
        {-725, 725, 10},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
}

// The result starts from a and is not wrapped: 350 to 10 is a difference of 20, so halfway is 360,
// not 0. With t = 2 clamped to 1, 10 to 350 ends at -10, the same direction as 350.
TEST(MathfAngles, LerpAndMoveTowardsAngleTakeTheShortWay) {
    struct Case { float a, b, t, expected; };
    const std::vector<Case> cases = {
        {350, 10, 0.5f, 360}, {0, 270, 0.5f, -45}, {10, 350, 2.0f, -10}, {10, 350, -1.0f, 10}, {0, 90, 0.25f, 22.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " " << c.b << " " << c.t;

    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The step of 30 exceeds the 20 degrees left, so it lands on the target as given, 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 30), -10);
}

// Repeat excludes the length itself and PingPong reaches it: at t = 2 with length 2 they give 0
// and 2. Negative t follows the same pattern, so Repeat(-0.5, 2) is 1.5, where fmod would give
// -0.5. 7.5 is three lengths of 2.5, an odd count, so PingPong stands at the far end.
TEST(MathfWrapping, RepeatAndPingPong) {
    struct Case { float t, length, repeat, pingPong; };
    const std::vector<Case> cases = {
        {0, 2, 0, 0},     {1, 2, 1, 1},     {2, 2, 0, 2},   {3, 2, 1, 1},     {4, 2, 0, 0},
        {5, 2, 1, 1},     {-1, 2, 1, 1},    {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f}, {-4, 2, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(MathfBlend, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Reversed ends work too: (3.5 - 4) / (2 - 4) = 0.25. With equal ends, as in the next case,
    // that division would be by zero, so the answer is fixed at 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(MathfSmoothDamp, ReachesTargetWithoutOvershootAndRespectsMaxSpeed) {
    struct Case { float from, to, smoothTime, maxSpeed, dt, startVelocity; };
    const std::vector<Case> cases = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60, 0}, {10, -5, 0.5f, Mathf::Infinity, 1.0f / 30, 0},
        {0, 10, 0.3f, 2.0f, 1.0f / 60, 0},            {0, 10, 0.05f, Mathf::Infinity, 1.0f, 0},  // huge step
        {0, 1, 0.0f, Mathf::Infinity, 1.0f / 60, 0},  // zero smooth time
        {0, 1, 0.3f, Mathf::Infinity, 1.0f / 60, 50}, // arriving fast: the spring alone would overshoot
    };
    for (const Case& c : cases) {
        float value = c.from, velocity = c.startVelocity;
        // Multiplying by the direction lets one pair of checks serve rising and falling cases:
        // from 10 to -5 it is -1, so progress still counts as positive.
        float direction = Mathf::Sign(c.to - c.from);
        // 1200 frames are 20 seconds at 1/60. The case limited to a speed of 2 needs at least 5
        // seconds to cover its distance of 10.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
            ASSERT_GE((next - value) * direction, -1e-6f) << "went backwards at frame " << frame;
            // The limit is exactly 0, with no rounding slack, so SmoothDamp must land on the
            // target itself once it would pass it.
            ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at frame " << frame;
            // Spring slack in the formula allows a little over maxSpeed; a clamp bug gives far more.
            if (c.maxSpeed < Mathf::Infinity) {
                ASSERT_LE(std::fabs(next - value) / c.dt, c.maxSpeed * 1.01f) << "frame " << frame;
            }
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
}

// With a time step of 0 both value and velocity must survive unchanged, so that motion resumes
// where it left off. Working out a speed by dividing by the step would give NaN or infinity here.
TEST(MathfSmoothDamp, PausedFrameKeepsValueAndVelocity) {
    float velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::Infinity, 0), 1);
    EXPECT_EQ(velocity, 3);
}

TEST(MathfSmoothDamp, AngleWrapsTheShortWay) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 600; ++frame) {
        float next = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
        ASSERT_GE(next, angle - 1e-4f);  // climbs through 360 instead of turning back through 180
        angle = next;
    }
    // The angle settles near 370, not 10, so the comparison has to go through DeltaAngle.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0, 1e-3f);
}

TEST(MathfCompare, ApproximatelySignAndPowersOfTwo) {
    // The tolerance grows with the operands: 0.5 passes at 1e6, while 1e-5 is too much at 1. Near
    // zero a tiny fixed allowance takes over, which admits 1e-40 but not 1e-30.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));

    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign3(0.0f), 0.0f);
    EXPECT_EQ(Mathf::Sign3(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign3(0.1f), 1.0f);

    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);

    // Closest picks the nearer power and goes up on a tie: 5 is 1 from 4 and 3 from 8, so 4, while
    // 6 is 2 from both, so 8. Inputs below 1 give 1. Above 1 << 30 the next power would not fit in
    // an int, so the result stays at 1 << 30.
    struct Case { int in; bool isPower; int next; int closest; };
    const std::vector<Case> cases = {
        {-4, false, 1, 1}, {0, false, 1, 1}, {1, true, 1, 1},     {3, false, 4, 4},
        {5, false, 8, 4},  {6, false, 8, 8}, {64, true, 64, 64},  {65, false, 128, 64},
        {(1 << 30) + 1, false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    }
}

TEST(MathfNoise, DeterministicSmoothAndInRange) {
    float minSeen = 1, maxSeen = 0;
    for (int i = 0; i < 4000; ++i) {
        // The fractional steps place samples between lattice points, where the noise varies, and x
        // covers both signs.
        float x = i * 0.137f - 200.0f, y = i * 0.071f + 3.3f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        // Gradient noise is continuous: a tiny step cannot jump.
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f) << x << ", " << y;
        minSeen = std::min(minSeen, n);
        maxSeen = std::max(maxSeen, n);
    }
    // A constant 0.5 would pass the checks in the loop, so the samples must also spread well to
    // both sides.
    EXPECT_LT(minSeen, 0.3f);
    EXPECT_GT(maxSeen, 0.7f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, -7), 0.5f);  // zero at every lattice point
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
}
