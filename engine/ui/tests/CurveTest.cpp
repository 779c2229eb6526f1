/*
 * Checks curves and gradients as plain values, with no world or frames. Curves are sampled inside
 * a segment, at its ends and beyond them, then edited to see that key indices follow time order.
 * Gradients are sampled with colour and alpha keys at different times, which shows that the two
 * tracks are evaluated independently.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Gradient.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsStepsAndWrapModes) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents facing each other make a step: the value stays 1 right up to time 1, then
    // becomes 5.
    AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)};
    AnimationCurve looping = AnimationCurve::Linear(0, 0, 1, 1);
    looping.postWrapMode = WrapMode::Loop;
    looping.preWrapMode = WrapMode::PingPong;
    // Slopes given at the keys: leaves 0 rising at 2, arrives at 1 flat.
    AnimationCurve shaped{Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)};

    struct Case {
        const char* what;
        // A reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float time, expected;
    };
    const std::vector<Case> cases = {
        {"linear middle", linear, 1.0f, 5.0f},
        {"linear clamps before", linear, -1.0f, 0.0f},
        {"linear clamps after", linear, 3.0f, 10.0f},
        {"ease at a quarter", ease, 0.25f, 0.15625f},
        {"ease in the middle", ease, 0.5f, 0.5f},
        {"step holds", step, 0.99f, 1.0f},
        {"step lands", step, 1.0f, 5.0f},
        {"loop after the end", looping, 1.25f, 0.25f},
        {"ping-pong before the start", looping, -0.25f, 0.25f},
        {"tangents shape it", shaped, 0.5f, 0.75f},
    };
    // With flat tangents, t = 0.25 gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625. In the shaped
    // curve the starting slope of 2 adds 2 * 0.125 to the flat 0.5, giving 0.75.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5) << c.what;
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 4), -1) << "one key per time";
    // Moving a key can change its index: the key at time 0 goes to time 2, behind 0.5 and 1, so it
    // is now number 2 and 0.5 comes first.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 20)), 2);
    EXPECT_EQ(curve.keys.front().time, 0.5f);
    curve.RemoveKey(7);  // logged, nothing happens
    EXPECT_EQ(curve.length(), 3);
}

TEST(GradientTest, BlendsOrHoldsBetweenKeys) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    // A quarter of the way from red to blue, but halfway along the alpha track, which already ends
    // at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0)) << "fixed: the next key's value";
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

}  // namespace
