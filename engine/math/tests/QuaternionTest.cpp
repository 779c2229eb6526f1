/*
 * Checks rotations mainly by what they do: by the vectors they produce, or by the angle to a
 * reference rotation, since q and -q are the same rotation and one rotation has several Euler
 * triples. Raw components matter only for unit length. The Euler tests fix the order and the range
 * of angles, and later tests build their references with Quaternion::Euler, so a fault there shows
 * up in several places. Degenerate input such as a zero direction is expected to give identity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/tests/MathExpect.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Near;
using engine::testing::SameRotation;

namespace {

// The range is half open: 0 passes and 360 does not. A NaN in a component fails too.
bool InCircleRange(const Vector3& e) {
    return e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360;
}

}  // namespace

// The right operand of a product acts first, so roll about z is applied first, then pitch about x,
// then yaw about y.
TEST(QuaternionEuler, MatchesAxisProductInZXYOrder) {
    const std::vector<Vector3> angles = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {-75, 160, -20}, {90, 90, 90}};
    for (const Vector3& a : angles) {
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up()) * Quaternion::AngleAxis(a.x, Vector3::right()) *
                              Quaternion::AngleAxis(a.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed)) << engine::testing::Show(a);
    }
}

// Each case is checked for range, for being the same rotation, and for the exact triple chosen. A
// pitch of 100 comes back as 80 with yaw and roll turned by 180. At pitch 90 yaw and roll share an
// axis, so roll is reported as 0 and y takes the rest: 30 - 10 = 20 at the upper pole, 30 + 10 =
// 40 at the lower.
TEST(QuaternionEuler, RoundTripComesBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 expected; };
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, -90, 0}, {0, 270, 0}},
        {{370, 725, -360}, {10, 5, 0}},
        {{45, 180, 270}, {45, 180, 270}},
        {{100, 0, 0}, {80, 180, 180}},     // past vertical: same rotation, pitch folded back
        {{89, 30, 10}, {89, 30, 10}},      // just short of the gimbal
        {{-89.5f, 200, 300}, {270.5f, 200, 300}},
        {{90, 30, 10}, {90, 20, 0}},       // at the gimbal yaw and roll merge into y
        {{-90, 30, 10}, {270, 40, 0}},
        {{270, 0, 45}, {270, 45, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 back = q.eulerAngles();
        EXPECT_TRUE(InCircleRange(back)) << engine::testing::Show(back);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << engine::testing::Show(c.in);
        // DeltaAngle accepts 359.999 where 0 is expected; a plain difference would call that
        // almost 360 off.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(Mathf::DeltaAngle(back[axis], c.expected[axis]), 0, 0.01f)
                << engine::testing::Show(c.in) << " axis " << axis << " gave " << engine::testing::Show(back);
    }
}

TEST(QuaternionEuler, SetEulerAnglesMatchesEuler) {
    Quaternion q;
    q.SetEulerAngles({15, 25, 35});
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(15, 25, 35)));
}

// The two-axis rows depend on the order. With (0, 90, 90), roll takes up to left and yaw then
// takes left to forward; yaw first would leave up where it is, and roll would end at left.
TEST(QuaternionRotation, BasisVectorsTurnLeftHanded) {
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // positive pitch dips the nose
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},   // roll first, then yaw
        {{90, 90, 0}, Vector3::up(), Vector3::right()},     // pitch first, then yaw
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},// roll first, then pitch
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << engine::testing::Show(c.euler);
}

TEST(QuaternionRotation, ProductAppliesRightOperandFirstAndInverseUndoes) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    // Pitch takes up to forward and yaw takes forward to right. The opposite order would end at
    // forward, so this check tells the two apart.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));
    Quaternion q = Quaternion::Euler(33, -120, 71);
    Vector3 v(1, -2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // A non-unit quaternion still inverts.
    Quaternion scaled(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
    // Multiplying by 3 changes the length but not the axis or angle, so the inverse must still
    // cancel q.
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(scaled) * q, Quaternion::identity()));
}

TEST(QuaternionRotation, EqualityTreatsNegatedAsSame) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // One degree apart puts the dot product of the two at cos(0.5 degrees), about 0.99996, so an
    // equality test based on it needs a threshold above that.
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
    EXPECT_TRUE(Quaternion() == Quaternion::identity());
}

// Forward has to match exactly, while up can only come as close as a right angle to forward
// allows. For forward (1, 0, 1) and up (0, 1, 0.5) the part of up along forward is (0.25, 0,
// 0.25), so the expected up is (-0.25, 1, 0.25), normalised. The inputs need not be unit length.
TEST(QuaternionLook, LookRotationAlignsForwardAndKeepsUpClose) {
    struct Case { Vector3 forward; Vector3 up; };
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()}, {{1, 0, 1}, {0, 1, 0.5f}},
        {{-3, 2, -1}, Vector3::up()},         {Vector3::down(), Vector3::forward()},
        {Vector3::up(), Vector3::up()},  // up along forward: no roll reference, still a valid rotation
        {{0, 0, -5}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = c.forward.normalized();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::forward(), f)) << engine::testing::Show(c.forward);
        Vector3 expectedUp = Vector3::ProjectOnPlane(c.up, f).normalized();
        // When up lies along forward the projection vanishes and there is no up to compare; the
        // unit length and forward checks still apply.
        if (expectedUp.sqrMagnitude() > 0) {
            EXPECT_TRUE(Near(q * Vector3::up(), expectedUp)) << engine::testing::Show(c.forward);
        }
    }
    // Leaving out the second argument must give the same result as passing world up.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionLook, ZeroForwardIsLoggedAndGivesIdentity) {
    engine::LogCapture capture;
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(capture.Contains("LookRotation"));
}

// For opposite vectors any axis at right angles to them is a correct answer, so the test checks
// where from lands instead of comparing quaternions. Nearly opposite vectors are the delicate
// case, as their cross product, and with it the axis, almost vanishes.
TEST(QuaternionLook, FromToRotationTurnsShortestWay) {
    struct Case { Vector3 from; Vector3 to; };
    const std::vector<Case> cases = {
        {Vector3::forward(), Vector3::right()}, {Vector3::up(), Vector3::down()},        // opposite
        {Vector3::right(), Vector3::left()},    {{1, 2, 3}, {1, 2, 3}},                   // same
        {{2, 0, 0}, {0, 0, -7}},                {{0.3f, -1, 0.2f}, {-0.5f, 0.1f, 0.9f}},
        {{1, 0, 0}, {-1, 1e-4f, 0}},             // nearly opposite
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-3f))
            << engine::testing::Show(c.from) << " -> " << engine::testing::Show(c.to);
        // The turn must equal the angle between the vectors, which rules out a rotation that
        // arrives correctly but adds a twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.05f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity()));
}

// Lerp and Slerp agree at the midpoint by symmetry, which is why both can be held to 45 degrees at
// t = 0.5; elsewhere between the ends they would differ slightly.
TEST(QuaternionBlend, SlerpLerpAndRotateTowards) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The negated target is the same rotation; blending must not take the long way round.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and negated is -cos(45 degrees), about -0.707. If that sign were not
    // flipped first, the midpoint would be a yaw of -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining 90 degrees must stop at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500), b));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
    // A dot product one rounding step below 1 would come out of a plain acos as about 0.04
    // degrees, so this tight bound requires nearly equal rotations to count as 0.
    EXPECT_NEAR(Quaternion::Angle(b, b), 0, 1e-6f);
}

TEST(QuaternionAxis, ToAngleAxisRecoversAngleAxis) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(72, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 72, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
    // Identity has no axis of its own, so right is the agreed answer. The variables still hold 72
    // and the old axis, which shows that both get written.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(Near(axis, Vector3::right()));
    // A zero axis or a zero quaternion cannot be scaled to unit length; both fall back to
    // identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity()));
}
