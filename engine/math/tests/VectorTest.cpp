/*
 * Fixes the conventions that code using the vector types relies on: left-handed axes, angles in
 * degrees, rotation limits in radians, and defined results for zero-length or out-of-range input.
 * Near is used where rounding is expected, while == on vectors is itself approximate, with a much
 * tighter tolerance that the last test brackets. Comparisons of single floats through EXPECT_EQ
 * are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Vector4.h"
#include "engine/math/tests/MathExpect.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::testing::Near;

// The sign of an angle depends on these axes: in 3D, forward to right is positive about up; in 2D,
// right to up (counter-clockwise) is positive, and Perpendicular turns the same way.
TEST(VectorAxes, CrossAndSignedAnglesFollowLeftHandedAxes) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
    EXPECT_TRUE(Vector2::Perpendicular(Vector2::right()) == Vector2::up());
}

TEST(VectorAngles, AngleHandlesDegenerateInput) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45, 1e-3f);
    // A zero vector has no direction, so the angle is defined as 0 instead of coming out as NaN
    // from a division by zero.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::zero()), 0);
    // Rounding can push the cosine of parallel vectors just over 1; acos must not give NaN.
    EXPECT_EQ(Vector3::Angle({0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}), 0);
}

TEST(VectorLength, NormalizeClampAndMove) {
    // A vector this short is treated as having no direction and gives zero rather than a unit
    // vector made of rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
    EXPECT_NEAR(Vector3::ClampMagnitude({0, 30, 40}, 5).magnitude(), 5, 1e-5f);
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), Vector3(0, 3, 0));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // A step longer than the remaining distance lands exactly on the target, here 1 away with a
    // step of 3.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    // With no distance and no step the result must still be the point itself, not 0 divided by 0.
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0), Vector2(1, 1));
    // Lerp limits the factor 3 to 1 and stops at the end point; LerpUnclamped carries on to three
    // times the way.
    EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 3) == Vector3(2, 2, 2));
    EXPECT_TRUE(Vector3::LerpUnclamped({0, 0, 0}, {2, 2, 2}, 3) == Vector3(6, 6, 6));
}

TEST(VectorProjection, ProjectReflectAndOrthoNormalize) {
    // The length of the second vector cancels out: the dot product 8 over the squared length 4
    // gives 2, and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::up()) == Vector2(1, 1));

    // The arguments are changed in place and in order. The normal is only scaled, the tangent
    // loses its up part and becomes (1, 0, 0), and the binormal loses its up part, leaving (0, 0,
    // -2). It therefore keeps the side it started on, which is back.
    Vector3 normal(0, 5, 0), tangent(1, 1, 0), binormal(0, 3, -2);
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_TRUE(Near(normal, Vector3::up()));
    EXPECT_TRUE(Near(tangent, Vector3::right()));
    EXPECT_TRUE(Near(binormal, Vector3::back()));

    Vector3 n = Vector3::forward(), t = Vector3::forward() * 2;  // tangent along normal
    Vector3::OrthoNormalize(n, t);
    // Removing the normal's share leaves nothing of the tangent, so some perpendicular has to be
    // chosen. Which one is left open; only unit length and the right angle are required.
    EXPECT_NEAR(t.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n, t), 0, 1e-5f);
}

// Angle and length are limited separately. In the first case the turn stops at 45 of the 90
// degrees, and the length goes from 2 to 3 on its way to 4 because it may change by at most 1.
TEST(VectorRotateTowards, TurnsAndStretchesByAtMostTheLimits) {
    struct Case { Vector3 current, target; float maxRadians, maxMagnitude; Vector3 expected; };
    const float quarter = Mathf::PI / 2;
    const std::vector<Case> cases = {
        {Vector3::forward() * 2, Vector3::right() * 4, quarter / 2, 1, Vector3(1, 0, 1).normalized() * 3},
        {Vector3::forward(), Vector3::right() * 2, 10, 10, Vector3::right() * 2},  // within reach: lands on target
        {Vector3::zero(), Vector3::up() * 5, 1, 2, Vector3::up() * 2},              // no direction yet
        {Vector3::forward(), Vector3::right(), -quarter, 0, Vector3::left()},        // negative turns away
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected))
            << engine::testing::Show(c.current) << " -> " << engine::testing::Show(c.target);

    // Opposite vectors have no unique plane; the step must still be a clean quarter turn.
    Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), quarter, 0);
    EXPECT_NEAR(turned.magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(turned, Vector3::forward()), 0, 1e-5f);
}

TEST(VectorSmoothDamp, ReachesTargetWithoutOvershoot) {
    Vector3 position(0, 0, 0), velocity;
    const Vector3 target(3, -4, 12);
    // 600 steps of 1/60 s make 10 s, 25 times the smoothing time of 0.4 s. The velocity is updated
    // by each call and must be carried into the next.
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.4f, Mathf::Infinity, 1.0f / 60);
        // The path starts at the origin, so this dot product is negative before the target and
        // turns positive once the position has passed it.
        ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f) << "overshot at frame " << frame;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    Vector2 p2(0, 0), v2;
    p2 = Vector2::SmoothDamp(p2, {10, 0}, v2, 0.1f, 1.0f, 0.5f);  // capped at 1 unit/s over half a second
    EXPECT_LE(p2.x, 0.5f + 1e-4f);
    // Rules out meeting the speed cap by not moving at all.
    EXPECT_GT(p2.x, 0);
}

// The plain initialisations also require these conversions to stay implicit. A Vector3 becomes a
// Vector4 with w = 0, the form of a direction, which a translation leaves unchanged.
TEST(VectorConversions, DimensionsAreDroppedOrZeroFilled) {
    Vector3 fromFlat = Vector2(1, 2);
    EXPECT_EQ(fromFlat.z, 0);
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
    Vector4 direction = Vector3(1, 2, 3);
    EXPECT_EQ(direction.w, 0);
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_EQ(back, Vector3(1, 2, 3));
    EXPECT_NEAR(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10, 1e-6f);
    // w takes part in the length: 1 + 4 + 4 + 16 = 25.
    EXPECT_NEAR(Vector4(1, 2, 2, 4).magnitude(), 5, 1e-6f);
    EXPECT_TRUE(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f) == Vector4(1, 2, 3, 4));
}

TEST(VectorEquality, IsApproximateAndBadIndicesAreLogged) {
    // The tolerance lies between these two cases: a difference of about 1e-6 is equal, 1e-4 is
    // not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));

    // Must exist before the bad accesses so that it sees their errors. The valid v[2] adds none;
    // v[5] and [-1] add one each and fall back to the first component.
    engine::LogCapture capture;
    Vector3 v(7, 8, 9);
    EXPECT_EQ(v[2], 9);
    EXPECT_EQ(v[5], 7);
    EXPECT_EQ(Vector4(1, 2, 3, 4)[-1], 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains("Vector3"));
}
