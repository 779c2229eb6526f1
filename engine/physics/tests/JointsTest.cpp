#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, FixedJointToTheWorldHoldsTheBodyUp) {
    GameObject* sign = Box("sign", {0, 5, 0}, {1, 1, 1});
    Body(sign);
    sign->AddComponent<FixedJoint>();
    Steps(100);
    EXPECT_NEAR(sign->transform()->position().y, 5.0f, 0.01f);
}

TEST_F(PhysicsTest, ConnectedBodyCanBeSetAndClearedWhileRunning) {
    GameObject* anchor = Box("anchor", {0, 5, 0}, {1, 1, 1});
    Body(anchor)->SetIsKinematic(true);
    GameObject* load = Box("load", {0, 3.5f, 0}, {1, 1, 1});
    Body(load);
    auto* joint = load->AddComponent<FixedJoint>();
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
    Steps(50);
    EXPECT_NEAR(load->transform()->position().y, 3.5f, 0.01f);
    // Carried along with the kinematic anchor.
    for (int i = 0; i < 50; ++i) {
        anchor->GetComponent<Rigidbody>()->MovePosition(anchor->transform()->position() + Vector3(0.02f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.05f);
    joint->SetConnectedBody(nullptr);  // now held to the world where it stands
    Steps(50);
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.05f);
    EXPECT_NEAR(load->transform()->position().y, 3.5f, 0.05f);
    Destroy(joint);
    Steps(25);
    EXPECT_LT(load->transform()->position().y, 3.0f);  // free: it falls
}

TEST_F(PhysicsTest, HingeMotorTurnsItsBodyWithinTheLimits) {
    GameObject* door = Box("door", {0, 2, 0}, {1, 2, 0.1f});
    Rigidbody* rb = Body(door);
    rb->SetUseGravity(false);
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->SetAxis({0, 1, 0});
    hinge->SetAnchor({-0.5f, 0, 0});
    hinge->SetUseMotor(true);
    hinge->SetMotor({90.0f, 100.0f, false});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-10.0f, 60.0f, 0});
    Steps(25);  // half a second at 90 degrees a second
    EXPECT_NEAR(hinge->angle(), 45.0f, 3.0f);
    EXPECT_NEAR(hinge->velocity(), 90.0f, 5.0f);
    Steps(50);
    EXPECT_NEAR(hinge->angle(), 60.0f, 2.0f);  // stopped at the upper limit
    // The hinge edge stays where it was.
    Vector3 edge = door->transform()->TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(edge.x, -0.5f, 0.02f);
    EXPECT_NEAR(edge.z, 0.0f, 0.02f);
}

TEST_F(PhysicsTest, CharacterJointSwingsWithinItsCone) {
    GameObject* post = Box("post", {0, 5, 0}, {0.2f, 0.2f, 0.2f});
    Body(post)->SetIsKinematic(true);
    GameObject* arm = Box("arm", {0, 4.5f, 0}, {0.3f, 1, 0.3f});  // hangs from its top end
    Body(arm);
    auto* joint = arm->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(post->GetComponent<Rigidbody>());
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetAxis({0, 1, 0});
    joint->SetSwingAxis({1, 0, 0});
    joint->SetSwing1Limit({30, 0});
    joint->SetSwing2Limit({30, 0});
    // Swinging about the post at 4 rad/s: enough to reach 60 degrees unchecked.
    arm->GetComponent<Rigidbody>()->SetAngularVelocity({0, 0, 4});
    arm->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        Vector3 top = arm->transform()->TransformPoint({0, 0.5f, 0});
        EXPECT_NEAR((top - Vector3(0, 5, 0)).magnitude(), 0.0f, 0.02f);  // still on the post
        highest = std::max(highest, Vector3::Angle(arm->transform()->up(), Vector3::up()));
    }
    // Stopped at the 30 degree stop, give or take the few degrees one step carries it past.
    EXPECT_GT(highest, 25.0f);
    EXPECT_LT(highest, 35.0f);
}

}  // namespace
}  // namespace physics_test
