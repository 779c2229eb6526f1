/*
 * Checks the global random generator for repeatable sequences, bounds and the shape of its
 * geometric samples. Random keeps one shared state, so the tests that compare sequences or samples
 * seed it first, and the fixture puts the earlier state back afterwards. Because the seeds are
 * fixed, even the statistical checks give the same outcome on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Random.h"

using engine::Random;

namespace {

// Restores the global generator so other tests see no change.
class RandomTest : public ::testing::Test {
protected:
    // Keeps its own copy of the state, so nothing a test draws or seeds can alter what TearDown
    // puts back.
    void SetUp() override { saved_ = Random::state(); }
    void TearDown() override { Random::SetState(saved_); }

    // Reseeds the global generator, so the result depends on the arguments alone and not on
    // earlier draws.
    static std::vector<int> Draws(int seed, int count) {
        Random::InitState(seed);
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1 << 30));
        return out;
    }

private:
    Random::State saved_;
};

}  // namespace

TEST_F(RandomTest, SeedFixesTheSequenceOnEveryMachine) {
    EXPECT_EQ(Draws(42, 8), Draws(42, 8));
    EXPECT_NE(Draws(42, 8), Draws(43, 8));
    // Pinned values: a change here breaks saved replays and seeded level layouts.
    EXPECT_EQ(Draws(1234, 3), (std::vector<int>{347416020, 795515696, 327406814}));
}

// A point is its coordinates drawn x first: the same under every compiler, whatever order it
// evaluates a call's arguments in.
TEST_F(RandomTest, PointsTakeTheirCoordinatesInOrder) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        const engine::Vector3 point = Random::insideUnitSphere();
        Random::InitState(seed);
        engine::Vector3 drawn;
        // Points outside the ball are thrown away and all three coordinates drawn again. A cube
        // holds about 48% such points, so twenty seeds exercise the retry; redrawing a single
        // coordinate would put the two sequences out of step.
        do {
            drawn.x = Random::Range(-1.0f, 1.0f);
            drawn.y = Random::Range(-1.0f, 1.0f);
            drawn.z = Random::Range(-1.0f, 1.0f);
        } while (drawn.sqrMagnitude() > 1.0f);
        EXPECT_EQ(point, drawn) << "seed " << seed;

        Random::InitState(seed);
        const engine::Vector2 onDisc = Random::insideUnitCircle();
        Random::InitState(seed);
        engine::Vector2 drawnOnDisc;
        do {
            drawnOnDisc.x = Random::Range(-1.0f, 1.0f);
            drawnOnDisc.y = Random::Range(-1.0f, 1.0f);
        } while (drawnOnDisc.sqrMagnitude() > 1.0f);
        EXPECT_EQ(onDisc, drawnOnDisc) << "seed " << seed;
    }
}

TEST_F(RandomTest, StateSaveAndRestoreReplays) {
    Random::InitState(7);
    // One draw moves past the seed, so the saved state is one from the middle of a sequence.
    Random::value();
    Random::State mark = Random::state();
    // Braces evaluate their elements left to right, so both lists make the same calls in the same
    // order; function arguments would not promise that.
    std::vector<float> first = {Random::value(), Random::Range(-5.0f, 5.0f), static_cast<float>(Random::Range(0, 99))};
    Random::SetState(mark);
    std::vector<float> again = {Random::value(), Random::Range(-5.0f, 5.0f), static_cast<float>(Random::Range(0, 99))};
    EXPECT_EQ(first, again);
}

TEST_F(RandomTest, RangesStayInBounds) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int small = Random::Range(0, 3);
        ASSERT_GE(small, 0);
        ASSERT_LT(small, 3);  // max is exclusive
        seen.insert(small);
        // This span is 2^32 - 1 and does not fit in an int, so computing max - min in int would
        // overflow.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        int negative = Random::Range(-10, -5);
        ASSERT_GE(negative, -10);
        ASSERT_LT(negative, -5);
        float f = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        // Float bounds may come in either order and include the upper end; the int version
        // excludes it.
        float reversed = Random::Range(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // With 5000 draws each of the three values must turn up, which also shows that 2, the last one
    // allowed, can be reached.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed int range gives back the first bound.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, GeometricSamplesHaveTheirShape) {
    Random::InitState(5);
    float sumY = 0;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        engine::Vector3 onSphere = Random::onUnitSphere();
        ASSERT_NEAR(onSphere.magnitude(), 1.0f, 1e-5f);
        sumY += onSphere.y;
        engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The height of a uniform point on the sphere has a spread of about 0.577, so the mean of 2000
    // has one of about 0.013, and 0.06 leaves more than four times that. Normalising points from a
    // lopsided source would shift it.
    EXPECT_NEAR(sumY / 2000, 0.0f, 0.06f);  // no lean towards either pole
}

TEST_F(RandomTest, AllZeroStateIsRefused) {
    engine::LogCapture capture;
    Random::SetState(Random::State{});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "all-zero"));
    std::set<float> values;
    for (int i = 0; i < 4; ++i) values.insert(Random::value());
    // Two different values among four draws are enough to show that the generator is not stuck
    // after the refused state.
    EXPECT_GT(values.size(), 1u);
}
