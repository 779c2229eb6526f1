/*
 * Gives the maths tests yes-or-no checks that allow for rounding and explain a miss. Near,
 * SameRotation and NearIdentity return a gtest AssertionResult, meant to be wrapped in EXPECT_TRUE
 * or ASSERT_TRUE, and Show supplies the text for values in their messages. gtest finds PrintTo by
 * argument-dependent lookup, so those overloads sit in engine beside the types rather than in
 * engine::testing.
 */
#pragma once
// Tolerance comparisons for the maths tests, printing both values on failure.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/Matrix4x4.h"

namespace engine::testing {

inline std::string Show(const Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

inline std::string Show(const Quaternion& q) {
    std::ostringstream s;
    s << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
    return s.str();
}

// The leading :: is needed, because inside engine a plain testing:: means engine::testing.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // The tolerance is a straight-line distance, not a per-axis limit: 1e-4 off on each axis is
    // about 1.7e-4 and fails by default. A NaN fails as well, as the comparison is then false.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of "
                                         << Show(expected);
}

// Same rotation: q and -q both pass.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 0.01f) {
    float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is " << angle << " degrees from " << Show(expected);
}

inline ::testing::AssertionResult NearIdentity(const Matrix4x4& m, float tolerance = 1e-4f) {
    // The first element out of tolerance ends the check, so the message names one element even
    // when others are off too.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float expected = r == c ? 1.0f : 0.0f;
            if (std::fabs(m(r, c) - expected) > tolerance)
                return ::testing::AssertionFailure() << "element (" << r << ", " << c << ") is " << m(r, c);
        }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing

namespace engine {

// Readable gtest failure output instead of raw bytes.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << testing::Show(v); }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) { *os << testing::Show(q); }

}  // namespace engine
