/*
 * Checks the animator's state machine: playing, blending, parameters, transitions and the IK pass.
 * Each test gets a fresh fixture with one animator holding the same four states, moves time on
 * through the world's Step or directly through Update, and reads back state names and normalised
 * times. The expected times follow from the state lengths in seconds, so changing a length in the
 * fixture changes the numbers in the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A figure's hand follows a lever: the goal is set in every IK pass.
class HandOnLever : public Script {
public:
    int passes = 0;
    // Not an override: the method is found by the reflected name given in Describe, so the two
    // must stay in step. The goal's z carries the layer, so layer 0 gives (1, 2, 3).
    void OnAnimatorIK(int layer) {
        ++passes;
        Animator* animator = GetComponent<Animator>();
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 2.0f);  // more than full weight
        animator->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3 + static_cast<float>(layer)});
    }
    static void Describe(TypeBuilder<HandOnLever>& t) {
        t.Base<Script>();
        t.Method("OnAnimatorIK", &HandOnLever::OnAnimatorIK);
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The TestWorld member is built before this body runs, so it exists by the time the GameObject
    // is created. HandOnLever is registered here, ahead of the test that adds it as a component.
    AnimatorTest() {
        RegisterRenderTypes(TypeRegistry::Global());
        TypeRegistry::Global().Register<HandOnLever>("HandOnLever");
        animator = GameObject::Create("Driver")->AddComponent<Animator>();
        animator->states = {{"IdleDrive", 2.0f},
                            {"DriveTurnLeft", 1.0f},
                            {"DriveTurnRight", 1.0f},
                            {"GetCoins", 0.5f, 1.0f, false}};
    }
    TestWorld tw;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysStatesByName) {
    EXPECT_EQ(animator->currentStateName(), "IdleDrive");
    tw.Step(30, 1.0 / 60);  // half a second of a two-second state
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);

    animator->Play("IdleDrive");  // already playing: keeps its time
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
    animator->Play("DriveTurnLeft", 0, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DriveTurnLeft"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    animator->speed = 2.0f;
    // 0.25 s at speed 2 covers 0.5 s of a 1 s state: 0.5 + 0.5 = 1.0, read as 1 and not wrapped to
    // 0.
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

    // An unknown name is logged and leaves the current state playing.
    animator->Play("Dance");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no state named 'Dance'"));
    EXPECT_EQ(animator->currentStateName(), "DriveTurnLeft");
}

TEST_F(AnimatorTest, CrossFadeKeepsTheOldStateCurrentUntilTheBlendEnds) {
    animator->CrossFade("DriveTurnRight", 0.1f);  // a tenth of IdleDrive's 2 s
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->currentStateName(), "IdleDrive");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "DriveTurnRight");
    animator->CrossFade("DriveTurnRight", 0.1f);  // asking again does not restart the blend
    // 0.15 s is short of the 0.2 s blend; the next 0.06 s makes 0.21 s and ends it. The incoming
    // state has been running since the blend began, so it then stands at 0.21 of its 1 s length.
    animator->Update(0.15f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.06f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->currentStateName(), "DriveTurnRight");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.21f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersAreTypedByTheirFirstUse) {
    animator->parameters = {{"Speed", AnimatorControllerParameterType::Float, 3.5f}};
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.5f);
    animator->SetBool("Open", true);
    animator->SetInteger("Gear", 4);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_EQ(animator->GetInteger("Gear"), 4);
    // Reading an unknown parameter gives false and does not create it.
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FALSE(animator->HasParameter("Missing"));

    // A setter of the wrong kind warns and leaves the stored value as it was.
    animator->SetFloat("Open", 1.0f);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "parameter 'Open' is a Bool, not a Float"));
    EXPECT_TRUE(animator->GetBool("Open"));
    // Rebind goes back to the listed parameters: Open, which SetBool made, is dropped, while Speed
    // keeps its listed 3.5.
    animator->Rebind();
    EXPECT_FALSE(animator->HasParameter("Open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.5f);
}

TEST_F(AnimatorTest, TransitionsFollowTriggersConditionsAndExitTimes) {
    // The second transition has no condition and waits for exit time 1.0, the end of GetCoins. The
    // third needs Steer below -0.1. With blend times of zero, a single Update completes each
    // change of state.
    animator->transitions = {
        {"", "GetCoins", {{"GetCoins", AnimatorConditionMode::If}}, 0.0f},
        {"GetCoins", "IdleDrive", {}, 0.0f, 1.0f},
        {"IdleDrive", "DriveTurnLeft", {{"Steer", AnimatorConditionMode::Less, -0.1f}}, 0.0f},
    };
    animator->SetTrigger("GetCoins");
    animator->Update(0.01f);
    EXPECT_EQ(animator->currentStateName(), "GetCoins");
    EXPECT_FALSE(animator->GetBool("GetCoins"));  // the trigger was used up
    animator->Update(0.4f);
    EXPECT_EQ(animator->currentStateName(), "GetCoins");  // 0.8 of its length: not out yet
    // Brings the time in GetCoins to at least 0.51 s, past its 0.5 s length.
    animator->Update(0.11f);
    EXPECT_EQ(animator->currentStateName(), "IdleDrive");

    // -0.05 is not less than -0.1, so the state holds; -0.5 further down is.
    animator->SetFloat("Steer", -0.05f);
    animator->Update(0.01f);
    EXPECT_EQ(animator->currentStateName(), "IdleDrive");
    animator->SetFloat("Steer", -0.5f);
    animator->Update(0.01f);
    EXPECT_EQ(animator->currentStateName(), "DriveTurnLeft");
}

TEST_F(AnimatorTest, IkPassRunsAfterEachUpdateAndRecordsGoals) {
    auto* hand = animator->gameObject()->AddComponent<HandOnLever>();
    tw.Step();
    EXPECT_EQ(hand->passes, 0);  // the pass is off unless asked for
    animator->ikPass = true;
    tw.Step(3);
    EXPECT_EQ(hand->passes, 3);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
    // The script asked for 2.0, and the weight is clamped to 1.
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    // A disabled animator neither moves on nor runs its pass.
    animator->SetEnabled(false);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    tw.Step(3);
    EXPECT_EQ(hand->passes, 3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

}  // namespace
