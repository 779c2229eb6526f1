/*
 * Checks the tweens that move, scale, rotate and shake a transform, halfway through as well as at
 * the end. Each test starts from a fresh object at the origin, sets the pose it needs, steps the
 * test world and compares the pose with a value worked out by hand. Rotations are compared by the
 * angle between quaternions, since different Euler angles can describe one rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "kits/tween/TransformTweens.h"

using namespace engine;
using namespace kits;

namespace {

constexpr double kDt = 0.25;

class TransformTweensTest : public ::testing::Test {
protected:
    void Step(int frames = 1) { tw.Step(frames, kDt); }
    TestWorld tw;
    Transform* t = GameObject::Create("moved")->transform();
};

TEST_F(TransformTweensTest, MoveScaleAndSingleAxes) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    // With false the child keeps its local position of zero, so it starts at world x = 10. Halfway
    // to 14 that is 12 in the world and 2 under the parent.
    t->SetParent(parent, false);
    TweenMove(t, {14, 2, 0}, 1.0f).SetEase(Ease::Linear);
    TweenScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_NEAR(t->position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t->localScale().y, 2.0f, 1e-5f);
    // Added while the world move is still running. After this frame the move is at 0.75 s, so y
    // must be 2 * 0.75 = 1.5, untouched by the tween on z.
    TweenLocalMoveZ(t, 8.0f, 0.25f, true);
    Step();
    EXPECT_EQ(t->localPosition().z, 8.0f);
    EXPECT_NEAR(t->localPosition().y, 1.5f, 1e-4f);  // the other axes were left alone
}

TEST_F(TransformTweensTest, RotateModes) {
    struct Case {
        const char* what;
        Vector3 from, to;
        RotateMode mode;
        Quaternion halfway;
    };
    // Halfway values tell the modes apart. From 10 to 300 the short way is -70 degrees, so the
    // middle is -25, which is 335. FastBeyond360 keeps the whole 540 and is at 270.
    const std::vector<Case> cases = {
        {"shortest way across 0", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, Quaternion::Euler(0, 0, 0)},
        {"shortest way backwards", {0, 10, 0}, {0, 300, 0}, RotateMode::Fast, Quaternion::Euler(0, 335, 0)},
        {"beyond 360 turns the long way", {0, 0, 0}, {0, 540, 0}, RotateMode::FastBeyond360,
         Quaternion::Euler(0, 270, 0)},
        {"added about the world axes", {90, 0, 0}, {0, 180, 0}, RotateMode::WorldAxisAdd,
         Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t->SetEulerAngles(c.from);
        TweenRotate(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        Step(2);
        EXPECT_LT(Quaternion::Angle(t->rotation(), c.halfway), 0.05f);
        // Plays the tween to its end, so that it does not overwrite the rotation the next case
        // sets.
        Step(2);
    }
}

TEST_F(TransformTweensTest, LocalAxisAddTurnsAboutTheObjectsOwnAxes) {
    t->SetLocalEulerAngles({0, 90, 0});
    TweenLocalRotate(t, {90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Step(2);
    // The added turn stands on the right of the product, which applies it about the object's own
    // axes. The world-axis case above has it on the left.
    Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0);
    EXPECT_LT(Quaternion::Angle(t->localRotation(), expected), 0.05f);
}

TEST_F(TransformTweensTest, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    t->SetLocalPosition({1, 2, 3});
    Vector3 strength{0.5f, 2.0f, 0.0f};
    TweenShakePosition(t, 1.0f, strength, 20);
    bool moved = false;
    // Sixteen frames of 1/16 s make exactly one second, so the last pass of the loop is the end of
    // the shake.
    for (int i = 0; i < 16; ++i) {
        tw.Step(1, 1.0 / 16);
        Vector3 d = t->localPosition() - Vector3{1, 2, 3};
        EXPECT_LE(std::fabs(d.x), strength.x + 1e-5f);
        EXPECT_LE(std::fabs(d.y), strength.y + 1e-5f);
        EXPECT_EQ(d.z, 0.0f);
        // The last frame does not count as movement, because there the object must be back at its
        // start.
        if (i < 15 && d.magnitude() > 0.05f) moved = true;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(t->localPosition().y, 2.0f);
}

}  // namespace
