/*
 * Drives small vehicle helpers one at a time: camera setup, labels, spinners, the extra brake, the
 * driver's animation and inverse-kinematics targets. Each test builds its own objects, sets their
 * fields, advances the world through tw and reads the result back from the engine component the
 * helper writes to. Components whose fields must be set before they wake are added while their
 * object is inactive. The extra brake is also called directly, so that no step can alter its
 * inputs first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/camera/CameraCullByDistanceWithLayer.h"
#include "vehicles/camera/OrthoCameraSetter.h"
#include "vehicles/extras/DriverMan.h"
#include "vehicles/extras/VehicleAdditionBrake.h"
#include "vehicles/helpers/FaceToMainCamera.h"
#include "vehicles/helpers/RotationAnimation.h"
#include "vehicles/people/AnimatorIKControl.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::GameObject;
using engine::Vector3;

using Helpers = vehicles_test::VehicleWorld;

// The design size is 1024 by 768. An orthographic size is half the visible height, so 768 / 2 =
// 384. Centring the camera at (512, 384) puts the world origin in the lower left corner, and one
// world unit then equals one design pixel.
TEST_F(Helpers, AnOrthographicCameraMapsDesignPixelsToWorldUnits) {
    GameObject* g = GameObject::Create("UICamera");
    auto* camera = g->AddComponent<engine::Camera>();
    g->AddComponent<OrthoCameraSetter>();
    tw.Step(1);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 384.0f);
    EXPECT_EQ(camera->farClipPlane, 10000.0f);
    EXPECT_EQ(g->transform()->position(), Vector3(512, 384, -1500));
    EXPECT_EQ(OrthoCameraSetter::screenSize, engine::Vector2(1024, 768));
}

TEST_F(Helpers, LayerCullDistancesFallBackToTheFarPlane) {
    GameObject* g = GameObject::Create("Camera");
    auto* camera = g->AddComponent<engine::Camera>();
    camera->farClipPlane = 500;
    auto* cull = g->AddComponent<CameraCullByDistanceWithLayer>();
    // Layer 3 has a usable distance and layer 4 a negative one; layer 0 keeps what the component
    // gives it. After both calls the camera must hold 80, 500 and 500, because a negative distance
    // means the far plane.
    cull->cullDistance[3] = 80;
    cull->cullDistance[4] = -1;
    cull->FreashData();
    cull->ApplyConfugration();
    EXPECT_EQ(camera->layerCullDistances[3], 80.0f);
    EXPECT_EQ(camera->layerCullDistances[4], 500.0f);
    EXPECT_EQ(camera->layerCullDistances[0], 500.0f);
    // Resetting also overwrites the 80 that was set by hand, so custom distances have to be
    // entered again afterwards.
    cull->DefaultData();
    EXPECT_EQ(cull->cullDistance[3], 500.0f);
}

// A camera high above turns the label only about the vertical axis, its front towards the
// camera; straight above, it keeps the way it faced.
TEST_F(Helpers, ALabelFacesTheCameraOnTheGroundPlaneOnly) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({10, 50, 0});
    GameObject* label = GameObject::Create("Label");
    label->AddComponent<FaceToMainCamera>();
    tw.Step(2);
    // The label stands at the origin and the camera at (10, 50, 0). Dropping the height leaves +x
    // as the way to the camera, and the label's forward is the opposite, -x. A direction of -1
    // flips that sign.
    EXPECT_EQ(label->transform()->forward(), Vector3(-1, 0, 0));  // looks away: its front faces us
    label->GetComponent<FaceToMainCamera>()->direction = -1;
    tw.Step(1);
    EXPECT_EQ(label->transform()->forward(), Vector3(1, 0, 0));
    // Now the horizontal offset is zero and gives no heading, so the last forward, +x, has to
    // survive.
    cam->transform()->SetPosition({0, 50, 0});
    tw.Step(1);
    EXPECT_EQ(label->transform()->forward(), Vector3(1, 0, 0));
}

TEST_F(Helpers, ARotationAnimationTurnsOnWhileTheGameIsPaused) {
    GameObject* g = GameObject::Create("Spinner");
    auto* rect = g->AddComponent<engine::RectTransform>();
    g->SetActive(false);
    auto* spin = g->AddComponent<RotationAnimation>();
    spin->item = rect;
    spin->endValue = {0, 0, 90};
    spin->rotateMode = kits::RotateMode::FastBeyond360;
    g->SetActive(true);
    // With scaled time stopped, half a second of steps must still turn the item half of its 90
    // degrees. The scale is a static value, so it is put back before the checks; a 0 left there
    // would stay in force.
    engine::Time::timeScale = 0;
    tw.StepSeconds(0.5);
    engine::Time::timeScale = 1;
    EXPECT_NEAR(rect->localEulerAngles().z, 45.0f, 2.0f);
    engine::Destroy(g);
    tw.Step(1);
}

// The extra brake's test: speed at the threshold, the hand brake, and pedals against the motion.
TEST_F(Helpers, TheExtraBrakeActsOnlyAboveItsSpeedAndAgainstTheMotion) {
    GameObject* g = GameObject::Create("Truck");
    auto* body = g->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* car = g->AddComponent<kits::CarController>();
    // The threshold is inclusive: the hand brake acts at 8.0 but not at 7.9. Without it, a pedal
    // counts only against the motion: brake while rolling forwards at 5, gas while rolling
    // backwards at -5. The last row rolls at just 0.05, which is too slow to count as forward
    // motion, so the brake pedal gives no extra braking.
    struct Case {
        float speed, forwardVelocity, gas, brake, handbrake;
        bool brakes;
    } cases[] = {
        {7.9f, 3, 0, 0, 1, false}, {8.0f, 3, 0, 0, 1, true},   {30, 5, 0, 1, 0, true},
        {30, 5, 1, 0, 0, false},   {30, -5, 1, 0, 0, true},    {30, -5, 0, 1, 0, false},
        {30, 0.05f, 0, 1, 0, false},
    };
    tw.Step(1);
    for (const Case& c : cases) {
        body->SetVelocity({0, 0, c.forwardVelocity});
        car->speed = c.speed;
        car->gasInput = c.gas;
        car->brakeInput = c.brake;
        car->handbrakeInput = c.handbrake;
        engine::Ref<engine::Rigidbody> found;
        float speed = 0;
        Vector3 local;
        EXPECT_EQ(VehicleAdditionBrake::CheckBrakeState(car, found, speed, 8.0f, local), c.brakes)
            << c.speed << " " << c.forwardVelocity << " " << c.gas << c.brake << c.handbrake;
        // The body and speed are handed back even for the rows that answer false.
        EXPECT_EQ(found.get(), body);
        EXPECT_EQ(speed, c.speed);
    }
    engine::Ref<engine::Rigidbody> none;
    float speed = 0;
    // Starts non-zero so that the check below proves a null car clears it rather than leaving it
    // untouched.
    Vector3 local{1, 1, 1};
    EXPECT_FALSE(VehicleAdditionBrake::CheckBrakeState(nullptr, none, speed, 8.0f, local));
    EXPECT_EQ(local, Vector3::zero());
}

TEST_F(Helpers, TheExtraBrakeTakes35KmhASecondOffTheBody) {
    GameObject* g = GameObject::Create("Truck");
    auto* body = g->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* car = g->AddComponent<kits::CarController>();
    car->canControl = false;
    auto* brake = g->AddComponent<VehicleAdditionBrake>();
    tw.Step(1);
    body->SetVelocity({0, 0, 20});
    car->speed = 72;
    car->handbrakeInput = 1;
    // Called by hand right after the inputs are set, with deltaTime still that of the step above.
    // The speed of 72 km/h matches 20 m/s, and 35 km/h is about 9.72 m/s, so a frame of 0.02 s
    // would take off roughly 0.19 m/s.
    brake->Update();
    EXPECT_TRUE(brake->inAdditionBrake);
    EXPECT_NEAR(body->velocity().z, 20.0f - 35.0f / 3.6f * engine::Time::deltaTime, 1e-3f);
}

TEST_F(Helpers, TheDriverLeansWithTheSlightestSteer) {
    GameObject* g = GameObject::Create("Driver");
    auto* animator = g->AddComponent<engine::Animator>();
    animator->states = {{"IdleDrive", 1.0f}, {"DriveTurnLeft", 1.0f}, {"DriveTurnRight", 1.0f}};
    g->AddComponent<DriverMan>();
    // There is no dead zone: any positive steer leans right, any negative one left, and only
    // exactly zero returns to idle.
    input->SetAxis("Horizontal", 0.0001f);
    tw.Step(20);
    EXPECT_EQ(animator->currentStateName(), "DriveTurnRight");
    input->SetAxis("Horizontal", -0.5f);
    tw.Step(20);
    EXPECT_EQ(animator->currentStateName(), "DriveTurnLeft");
    input->SetAxis("Horizontal", 0);
    tw.Step(20);
    EXPECT_EQ(animator->currentStateName(), "IdleDrive");
}

// Hands and feet go to their targets in every pass; an entry that is off or lost its target lets
// its limb go; the later of two entries for one limb wins; hints likewise.
TEST_F(Helpers, AFigureReachesItsTargetsAndLetsGoOfLostOnes) {
    GameObject* figure = GameObject::Create("Operator");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->states = {{"Idle", 1.0f}};
    animator->ikPass = true;
    // Each target carries a renderer so that the test can see it being hidden.
    auto target = [](const char* name, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<engine::MeshRenderer>();
        return g->transform();
    };
    engine::Transform* lever = target("Lever", {0.4f, 1.2f, 0.5f});
    engine::Transform* pedal = target("Pedal", {0.2f, 0.1f, 0.6f});
    engine::Transform* other = target("Other", {5, 5, 5});
    figure->SetActive(false);
    auto* ik = figure->AddComponent<AnimatorIKControl>();
    ik->animator = animator;
    // The right hand appears twice, and the later entry must win with the lever at 0.8. The left
    // hand is off, so its weight of 1 must not reach the animator. In the hints below, the left
    // knee has no target at all.
    ik->iKConfigures = {{true, AvatarIKGoal::RightHand, other, 1.0f},
                        {true, AvatarIKGoal::RightHand, lever, 0.8f},
                        {true, AvatarIKGoal::RightFoot, pedal, 1.0f},
                        {false, AvatarIKGoal::LeftHand, lever, 1.0f}};
    ik->iKHintConfigures = {{true, AvatarIKHint::RightElbow, pedal, 1.0f}, {true, AvatarIKHint::LeftKnee, {}, 1.0f}};
    figure->SetActive(true);
    // Activating the figure hides the target's mesh before any step has run.
    EXPECT_FALSE(lever->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());

    lever->SetPosition({0.5f, 1.1f, 0.5f});  // the lever moves; the hand follows
    tw.Step(2);
    EXPECT_LT(Vector3::Distance(animator->GetIKPosition(AvatarIKGoal::RightHand), lever->position()), 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.8f);
    EXPECT_LT(Vector3::Distance(animator->GetIKPosition(AvatarIKGoal::RightFoot), pedal->position()), 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::RightElbow), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::LeftKnee), 0.0f);

    // The pedal serves both the right foot and the right elbow hint, so both must drop to zero
    // weight. The new hint weight of 0.3 is still stored, even in the entry without a target, but
    // is not applied to a lost one.
    engine::DestroyImmediate(pedal->gameObject());
    ik->SetIkHintControlWeight(0.3f);
    tw.Step(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0.0f);
    EXPECT_FLOAT_EQ(ik->iKHintConfigures[1].weight, 0.3f);
    EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::RightElbow), 0.0f);  // its target is gone
}

// A held point blends in over half a second, from nothing again each time it is enabled.
TEST_F(Helpers, AHeldPointBlendsInFromNothingEachTimeItIsEnabled) {
    GameObject* figure = GameObject::Create("Walker");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->states = {{"Idle", 1.0f}};
    animator->ikPass = true;
    GameObject* rail = GameObject::Create("Rail");
    rail->transform()->SetPosition({1, 1, 0});
    rail->transform()->SetEulerAngles({0, 90, 0});
    auto* hold = figure->AddComponent<SetIKPosition>();
    hold->animator = animator;
    hold->target = rail->transform();
    hold->type = AvatarIKGoal::LeftHand;
    hold->offset = {0, 0, 2};
    tw.StepSeconds(0.25);
    EXPECT_NEAR(hold->weight, 0.5f, 0.05f);
    // The offset is in the rail's own frame: a yaw of 90 degrees turns (0, 0, 2) into (2, 0, 0),
    // and (1, 1, 0) plus that is (3, 1, 0). The goal is at its full place from the start; only the
    // weight blends, 0.25 s of 0.5 s giving one half.
    EXPECT_LT(Vector3::Distance(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(3, 1, 0)), 1e-4f);
    // In total 0.75 s have passed, longer than the blend, so the weight must stop at 1.
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    hold->SetEnabled(false);
    hold->SetEnabled(true);
    // No step runs in between, so enabling itself has to reset the weight.
    EXPECT_EQ(hold->weight, 0.0f);
}

}  // namespace
