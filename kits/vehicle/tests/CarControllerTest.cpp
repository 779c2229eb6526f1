/*
 * Drives the car controller through whole manoeuvres and checks the motion that results, not the
 * formulas inside. Most tests take the settled car of the CarTest fixture, set axes, buttons or
 * keys on its code-driven input, step the world and then read the controller's public read-outs,
 * its wheels or the body's velocity. An input value stays in force until a test overwrites it, so
 * later phases of a test build on earlier ones. The input source and determinism tests stand
 * outside the fixture, the latter building a world of its own for each run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/resources/AudioClip.h"
#include "kits/vehicle/AudioSourceFactory.h"
#include "engine/math/Mathf.h"
#include "kits/vehicle/tests/CarFixture.h"

namespace vehicle_test {
namespace {

TEST_F(CarTest, AcceleratesUpToItsTopSpeedAndNoFurther) {
    car->maxspeed = 60;
    input.SetAxis("Vertical", 1);
    Seconds(3);
    float early = car->speed;
    EXPECT_GT(early, 20.0f);
    EXPECT_GT(ForwardSpeed(), 0);
    float fastest = 0;
    for (int i = 0; i < 750; ++i) {  // fifteen more seconds, flat out
        // Stepping one at a time catches a short peak above the limit that a check after the last
        // step would miss.
        tw.Step(1, kStep);
        fastest = std::max(fastest, car->speed);
    }
    EXPECT_LE(fastest, 60.3f);  // reaches it, overshooting by a rounding at most
    EXPECT_GT(car->speed, 59.0f);
    EXPECT_GT(car->currentGear, 0);  // it changed up on the way
    EXPECT_GT(car->engineRPM, car->minEngineRPM);

    car->maxspeed = 40;  // a lower top speed written while driving: the car is brought down to it
    Seconds(5);
    EXPECT_NEAR(car->speed, 40.0f, 0.5f);
}

TEST_F(CarTest, BrakeFromStandstillReversesAndGasShiftsBackToFirst) {
    input.SetAxis("Vertical", -1);
    Seconds(3);
    EXPECT_EQ(car->direction, -1);
    EXPECT_LT(ForwardSpeed(), -2.0f);
    // speed carries no sign, so the same kind of upper bound works in reverse; the direction of
    // travel is proved by ForwardSpeed.
    EXPECT_LE(car->speed, car->maxReverseSpeed + 0.3f);

    input.SetAxis("Vertical", 1);
    // Ten steps are enough for the shift to first but not for a change of motion, which is checked
    // only after four more seconds.
    Seconds(0.2);
    EXPECT_EQ(car->direction, 1);
    EXPECT_EQ(car->currentGear, 0);
    Seconds(4);
    EXPECT_GT(ForwardSpeed(), 2.0f);
}

TEST_F(CarTest, BrakingWhileMovingForwardSlowsWithoutReversing) {
    input.SetAxis("Vertical", 1);
    Seconds(3);
    input.SetAxis("Vertical", -1);
    // Five steps, 0.1 s, let the smoothed brake input build up, so a reverse gear engaged too
    // early would show in the next check.
    tw.Step(5, kStep);
    EXPECT_EQ(car->direction, 1);  // still rolling forward: brake, not reverse
    float before = car->speed;
    Seconds(0.5);
    // Losing 5 km/h in half a second means about 1.39 m/s in 0.5 s, a mean deceleration of at
    // least 2.8 m/s², more than coasting along would be expected to show.
    EXPECT_LT(car->speed, before - 5.0f);
}

TEST_F(CarTest, HandBrakeHoldsTheCarStillForTenSeconds) {
    input.SetAxis("Jump", 1);
    Seconds(1);
    Vector3 parked = car->transform()->position();
    Seconds(10);
    EXPECT_LT((car->transform()->position() - parked).magnitude(), 0.005f);
    // The fixture turns body sleep off. Checking it here shows that the wheels hold the car, not a
    // body that the physics has stopped simulating.
    EXPECT_FALSE(car->rigid()->IsSleeping());
    EXPECT_GT(car->rearLeftWheel->brakeTorque, 0.0f);
}

TEST_F(CarTest, InputStepSmoothsPedalsAndSteering) {
    input.SetAxis("Vertical", 1);
    input.SetAxis("Horizontal", -1);
    input.SetButton("Fire2", true);
    // A single step of 1/60 s exposes the smoothing rates: gas covers 10/60 = 0.167 of the way to
    // 1, and steering 20/60 = 0.333 of the way to -1. Boost isn't smoothed and is at its full
    // factor at once.
    tw.Step(1, 1.0 / 60);
    EXPECT_NEAR(car->gasInput, 10.0f / 60, 1e-5f);
    EXPECT_NEAR(car->steerInput, -20.0f / 60, 1e-5f);
    EXPECT_FLOAT_EQ(car->brakeInput, 0.0f);
    EXPECT_FLOAT_EQ(car->boostInput, 2.5f);
    Seconds(1);
    EXPECT_NEAR(car->gasInput, 1.0f, 0.01f);
    EXPECT_NEAR(car->frontLeftWheel->steerAngle, -car->steerAngle, 0.5f);
    EXPECT_FLOAT_EQ(car->rearLeftWheel->steerAngle, 0.0f);

    // Without control the car is held whatever the driver does.
    car->canControl = false;
    // One step must do, with the pedal, steering and "Fire2" still held in the input: losing
    // control takes effect at once instead of fading out at the smoothing rate.
    tw.Step(1, kStep);
    EXPECT_FLOAT_EQ(car->gasInput, 0.0f);
    EXPECT_FLOAT_EQ(car->brakeInput, 0.0f);
    EXPECT_FLOAT_EQ(car->handbrakeInput, 1.0f);
    EXPECT_FLOAT_EQ(car->boostInput, 1.0f);
}

// A rear-steer axle 2.1 m behind the rear axle (wheelbase 2.8 m) turns against the front wheels
// so that it points round the same centre: tan(rear) = -tan(front) * 2.1 / 2.8, on both locks.
TEST_F(CarTest, RearSteerWheelsPointRoundTheFrontWheelsTurningCentre) {
    WheelCollider* tagLeft = MakeWheel(car->gameObject(), {-0.9f, 0, -3.5f});
    WheelCollider* tagRight = MakeWheel(car->gameObject(), {0.9f, 0, -3.5f});
    car->rearSteerWheels = {tagLeft, tagRight};
    for (float side : {1.0f, -1.0f, 0.0f}) {
        SCOPED_TRACE(side);
        input.SetAxis("Horizontal", side);
        // A second on each side lets the smoothed steering settle before the angles are compared.
        Seconds(1);
        const float front = car->frontLeftWheel->steerAngle * Mathf::Deg2Rad;
        // Worked from the measured front angle, so the check doesn't depend on how far the front
        // wheels got. At 40 degrees: tan is 0.839, times 0.75 gives 0.629, so the rear-steer
        // wheels stand at about -32.2 degrees.
        const float expected = -std::atan(std::tan(front) * 2.1f / 2.8f) * Mathf::Rad2Deg;
        EXPECT_NEAR(tagLeft->steerAngle, expected, 0.01f);
        EXPECT_NEAR(tagRight->steerAngle, expected, 0.01f);
        // Keeps the test from passing on wheels that never turned: the expected angle must be
        // non-zero on both locks and zero in the centre.
        EXPECT_EQ(side == 0.0f, std::fabs(expected) < 0.01f);
        EXPECT_FLOAT_EQ(car->rearLeftWheel->steerAngle, 0.0f);
    }
}

TEST_F(CarTest, ReadsTheDeviceAndTouchControlsByDefault) {
    // Drops the fixture's input source, so from here the car answers only to the scripted device.
    car->SetInput(nullptr);
    ScriptedInput& device = ScriptedInput::Install();
    device.SetAxis("Vertical", 1);
    Seconds(2);
    EXPECT_GT(car->gasInput, 0.9f);
    EXPECT_GT(ForwardSpeed(), 2.0f);
    device.TapKey(KeyCode::I);  // engine off
    tw.Step(3, kStep);
    EXPECT_FALSE(car->engineRunning);
}

TEST_F(CarTest, KeyIStopsAndStartsTheEngine) {
    input.PressKey(KeyCode::I);
    tw.Step(1, kStep);
    EXPECT_FALSE(car->engineRunning);
    input.SetAxis("Vertical", 1);
    // Gas stays held for two seconds with the engine off, and it is still held during the restart,
    // so the car pulls away below without new input.
    Seconds(2);
    EXPECT_LT(car->speed, 0.5f);  // no engine, no drive
    EXPECT_LT(car->engineRPM, 10.0f);

    input.PressKey(KeyCode::I);
    // The start takes engineStartUpTime, 1 s by default. After one step of 0.02 s the engine is
    // starting but not yet running; the further second takes it past the end.
    tw.Step(1, kStep);
    EXPECT_TRUE(car->engineStarting);
    EXPECT_FALSE(car->engineRunning);
    Seconds(1);
    EXPECT_FALSE(car->engineStarting);
    EXPECT_TRUE(car->engineRunning);
    Seconds(2);
    EXPECT_GT(car->speed, 10.0f);
}

// The controller keeps hold of its body, and finds the new one when the old one is replaced.
TEST_F(CarTest, ReplacedBodyIsTheOneDriven) {
    Rigidbody* first = car->rigid();
    ASSERT_NE(first, nullptr);
    DestroyImmediate(first);
    // The kept reference must read as null once the body is gone, and the next lookup must find
    // the replacement without any call to tell the controller.
    EXPECT_EQ(car->rigid(), nullptr);
    auto* second = car->gameObject()->AddComponent<Rigidbody>();
    second->SetMass(1200);
    EXPECT_EQ(car->rigid(), second);
    input.SetAxis("Vertical", 1);
    Seconds(2);
    EXPECT_GT(ForwardSpeed(), 2.0f);
}

TEST(FixedVehicleInputTest, LatestValueWinsAndAKeyPressReadsOnce) {
    kits::FixedVehicleInput in;
    in.SetAxis("Vertical", 0.5f);
    in.SetAxis("Horizontal", -1);
    in.SetAxis("Vertical", 0.25f);
    in.SetButton("Fire2", true);
    EXPECT_EQ(in.GetAxis("Vertical"), 0.25f);
    EXPECT_EQ(in.GetAxis("Horizontal"), -1.0f);
    // A name that was never set reads as 0, so a driver need only set the axes it uses.
    EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(in.GetButton("Fire2"));
    in.SetButton("Fire2", false);
    EXPECT_FALSE(in.GetButton("Fire2"));
    in.PressKey(KeyCode::I);
    // The second press before a read must not queue up: the first GetKeyDown takes the key and the
    // next one finds none.
    in.PressKey(KeyCode::I);
    EXPECT_TRUE(in.GetKeyDown(KeyCode::I));
    EXPECT_FALSE(in.GetKeyDown(KeyCode::I));
}

TEST_F(CarTest, TrailerOnACharacterJointFollowsTheCar) {
    // A 600 kg trailer on two wheels, hitched 1 m behind the car.
    GameObject* trailer = GameObject::Create("trailer");
    trailer->transform()->SetPosition({0, 0.6f, -5.0f});
    trailer->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
    auto* body = trailer->AddComponent<Rigidbody>();
    body->SetMass(600);
    MakeWheel(trailer, {-0.9f, 0, -1.2f});
    MakeWheel(trailer, {0.9f, 0, -1.2f});
    auto* hitch = trailer->AddComponent<CharacterJoint>();
    // In world space the anchor lies at z = -5 + 2.5 = -2.5, halfway between the car's tail at -2
    // and the trailer's front at -3.
    hitch->SetAnchor({0, 0, 2.5f});
    hitch->SetAxis({0, 0, 1});
    hitch->SetSwingAxis({0, 1, 0});
    hitch->SetConnectedBody(car->rigid());
    Seconds(2);
    Vector3 start = trailer->transform()->position();
    // Measured after both have settled; the same distance must still hold within 0.3 m after
    // pulling away and turning, or the hitch has stretched or folded.
    float gap = (car->transform()->position() - start).magnitude();

    input.SetAxis("Vertical", 1);
    Seconds(6);
    input.SetAxis("Horizontal", 0.5f);
    Seconds(3);
    Vector3 now = trailer->transform()->position();
    EXPECT_GT((now - start).magnitude(), 30.0f);
    EXPECT_NEAR((car->transform()->position() - now).magnitude(), gap, 0.3f);
    // Nothing tipped over: a body on its side keeps its origin above the ground too, so its up
    // vector must still point (nearly) up.
    EXPECT_GT(car->transform()->position().y, 0.3f);
    EXPECT_GT(now.y, 0.2f);
    EXPECT_GT(car->transform()->up().y, 0.9f);
    EXPECT_GT(trailer->transform()->up().y, 0.9f);
}

TEST(CarDeterminism, SameInputsGiveTheSameTrajectory) {
    auto run = [] {
        // A fresh world, input and car for each run, so nothing carries over from the first run to
        // the second.
        TestWorld tw;
        RegisterPhysicsTypes(TypeRegistry::Global());
        kits::RegisterVehicleTypes(TypeRegistry::Global());
        kits::FixedVehicleInput input;
        MakeGround();
        CarController* car = MakeCar({0, 0.6f, 0}, &input);
        std::vector<float> trace;
        for (int frame = 0; frame < 600; ++frame) {
            // Six seconds of gas, then six of brake input, with the steering swinging throughout,
            // so that more than steady straight driving goes into the trace.
            input.SetAxis("Vertical", frame < 300 ? 1.0f : -1.0f);
            input.SetAxis("Horizontal", std::sin(frame * 0.02f));
            tw.Step(1, 0.02);
            Vector3 p = car->transform()->position();
            trace.insert(trace.end(), {p.x, p.y, p.z, car->engineRPM});
        }
        return trace;
    };
    std::vector<float> first = run(), second = run();
    // Must come before memcmp, which reads first.size() floats from both buffers.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, with no tolerance: a last-digit difference in any of the 600 frames'
    // positions or engine speeds fails the test.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

TEST_F(CarTest, EngineSoundComesFromTheFactoryAndFollowsTheEngine) {
    auto clip = AudioClip::Create("engine", 22050, 1, 22050);
    GameObject* other = GameObject::Create("truck");
    AudioSource* made = kits::AudioSourceFactory::NewAudioSource(other, "flashSound", 20, 100, 0.5f, clip, true, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "flashSound");
    EXPECT_EQ(made->transform()->parent(), other->transform());
    EXPECT_FLOAT_EQ(made->minDistance, 20);
    EXPECT_FLOAT_EQ(made->maxDistance, 100);
    EXPECT_FLOAT_EQ(made->volume, 0.5f);
    EXPECT_TRUE(made->loop);
    EXPECT_TRUE(made->isPlaying());
    AudioSource* quiet = kits::AudioSourceFactory::NewAudioSource(other, "breakSound", 20, 100, 1, clip, false, false);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(kits::AudioSourceFactory::NewAudioSource(nullptr, "x", 1, 2, 1, clip, false, true), nullptr);

    CarController* noisy = MakeCar({10, 0.6f, 0}, &input);
    // The clip has to be set before the first step, because the controller makes its sound source
    // on Start and only when it has a clip.
    noisy->engineClip = clip;
    tw.Step(1, kStep);
    ASSERT_NE(noisy->engineSound(), nullptr);
    EXPECT_TRUE(noisy->engineSound()->isPlaying());
    noisy->KillEngine();
    tw.Step(1, kStep);
    EXPECT_FALSE(noisy->engineSound()->isPlaying());
}

}  // namespace
}  // namespace vehicle_test
