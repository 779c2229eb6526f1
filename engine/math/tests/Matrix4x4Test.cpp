/*
 * Checks Matrix4x4 against the same transforms worked out with Quaternion and Vector3, and against
 * small hand-worked matrices. Three tests walk the shared Placements() table: inverse, point
 * mapping, and taking rotation and scale back out. The others cover memory layout, logged
 * fallbacks, projections and LookAt. A LogCapture must exist before the call whose message it is
 * asked about.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/tests/MathExpect.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine::testing::Near;
using engine::testing::NearIdentity;
using engine::testing::SameRotation;

namespace {

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Built once, on first use. The entries mix a pitch close to 90, a mirrored axis and scales from
// 0.01 to 100, so one table exercises rounding as well as signs.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{-5, 0.5f, 12}, {30, -45, 170}, {2, 2, 2}},
        {{100, -40, 7}, {89, 10, -30}, {0.5f, 3, 1.25f}},
        {{0, 1, 0}, {15, 250, 5}, {-1, 1, 1}},  // mirrored
        {{3, 3, 3}, {-60, 0, 90}, {0.01f, 100, 1}},
    };
    return placements;
}

}  // namespace

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const Placement& p : Placements()) {
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        // Rounding grows with offsets up to 100 and uneven scales, hence a tolerance ten times the
        // default.
        EXPECT_TRUE(NearIdentity(m * m.inverse(), 1e-3f)) << engine::testing::Show(p.euler);
        EXPECT_TRUE(NearIdentity(m.inverse() * m, 1e-3f)) << engine::testing::Show(p.euler);
        // Rotation and translation leave the determinant alone, so it is the product of the
        // scales: 0.5 * 3 * 1.25 = 1.875, and -1 for the mirrored entry.
        EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-2f);
    }
}

TEST(Matrix4x4Test, TrsMatchesComposedMatricesAndQuaternionMaths) {
    const Vector3 point(0.7f, -1.3f, 2.1f);
    for (const Placement& p : Placements()) {
        Quaternion q = Quaternion::Euler(p.euler);
        Matrix4x4 m = Matrix4x4::TRS(p.position, q, p.scale);
        // Scale comes first, then rotation, then translation. MultiplyVector is held to the same
        // result without the position.
        Vector3 expected = q * Vector3::Scale(p.scale, point) + p.position;
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected, 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected, 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyVector(point), q * Vector3::Scale(p.scale, point), 1e-3f));

        // The rightmost matrix acts first, so this product also scales, rotates and then
        // translates.
        Matrix4x4 composed = Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(p.scale);
        EXPECT_TRUE(Near(composed.MultiplyPoint3x4(point), expected, 1e-3f));
        EXPECT_TRUE(Near(m.GetPosition(), p.position));
    }
}

TEST(Matrix4x4Test, RotationAndLossyScaleComeBackOut) {
    for (const Placement& p : Placements()) {
        Quaternion q = Quaternion::Euler(p.euler);
        Matrix4x4 m = Matrix4x4::TRS(p.position, q, p.scale);
        // A negative determinant tells that the matrix mirrors, not along which axis, since a flip
        // on another axis with a different rotation gives the same matrix. The mirrored entry
        // expects the sign back on x, and the rotation check depends on the same choice.
        EXPECT_TRUE(Near(m.lossyScale(), p.scale, 1e-3f)) << engine::testing::Show(p.euler);
        EXPECT_TRUE(SameRotation(m.rotation(), q, 0.05f)) << engine::testing::Show(p.euler);
    }
}

TEST(Matrix4x4Test, LayoutIsColumnMajorWithRowColAccess) {
    Matrix4x4 t = Matrix4x4::Translate({4, 5, 6});
    // Column-major storage puts row r, column c at m[c * 4 + r], so the x offset in row 0, column
    // 3 is m[12].
    EXPECT_EQ(t.m[12], 4);
    EXPECT_EQ(t(1, 3), 5);
    // GetColumn converts to Vector3 here and drops w, which is why w gets its own check.
    EXPECT_TRUE(Near(t.GetColumn(3), Vector3(4, 5, 6)));
    EXPECT_EQ(t.GetColumn(3).w, 1);
    EXPECT_EQ(t.GetRow(2).w, 6);

    Matrix4x4 m;
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    // Row 0 is written after column 1 and wins where they cross: (0, 1) changes from 1 to 8, while
    // (2, 1) keeps 3.
    m.SetRow(0, Vector4(9, 8, 7, 6));
    EXPECT_EQ(m(0, 1), 8);
    EXPECT_EQ(m(2, 1), 3);
    Matrix4x4 mt = m.transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(mt(r, c), m(c, r));

    Vector4 h = t * Vector4(1, 1, 1, 1);
    EXPECT_EQ(h.x, 5);
    EXPECT_EQ(h.w, 1);
}

TEST(Matrix4x4Test, BadIndexOrSingularMatrixIsLoggedWithSafeResult) {
    engine::LogCapture capture;
    EXPECT_EQ(Matrix4x4().GetColumn(4), Vector4::zero());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "GetColumn"));

    // A y scale of 0 flattens space onto a plane, so no inverse exists. TryInverse says so by
    // returning false, while inverse() falls back to identity.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    Matrix4x4 out;
    EXPECT_FALSE(flat.TryInverse(out));
    EXPECT_TRUE(NearIdentity(flat.inverse()));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "singular"));
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipEnds) {
    // The camera looks down -z, hence the negative depths. The near plane maps to -1 and the far
    // plane to 1.
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1000}).z, 1, 1e-3f);
    // A point on the top edge of the view cone lands on the top of clip space.
    float top = std::tan(30 * engine::Mathf::Deg2Rad) * 10;
    // Half of the 60 degree field is 30, so at distance 10 the top edge is tan(30) * 10, about
    // 5.77 up.
    EXPECT_NEAR(p.MultiplyPoint({0, top, -10}).y, 1, 1e-4f);

    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 50);
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, -0.1f}), Vector3(1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, 2, -50}), Vector3(-1, 1, 1)));

    engine::LogCapture capture;
    // Equal near and far planes leave a depth range of 0 to divide by; identity and a warning come
    // back instead.
    EXPECT_TRUE(NearIdentity(Matrix4x4::Perspective(60, 1, 5, 5)));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Perspective"));
}

// The result places an object and is not a view matrix: the local origin lands on the first
// argument and local forward points at the second. A target along +x therefore turns forward into
// right.
TEST(Matrix4x4Test, LookAtPlacesObjectFacingTarget) {
    Matrix4x4 m = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 10}, Vector3::up());
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::forward()));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero()), Vector3(1, 0, 0)));
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), {5, 0, 0}, Vector3::up());
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::forward()), Vector3::right()));
}
