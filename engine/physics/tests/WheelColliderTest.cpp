/*
 * Puts a box body on four wheel colliders and checks suspension, braking, driving, steering,
 * switching wheels off and on, and wheels placed under turned and stretched parents. Most tests
 * build the car with MakeVehicle, let it settle for some steps, and only then apply torque or read
 * results. The fixture keeps the body and the wheels, so a test that builds more than one car must
 * clear the wheel list between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

// A 1200 kg box on four wheels, resting on a ground plane that may be tilted.
class WheelTest : public PhysicsTest {
protected:
    // The wheels sit evenly around the body's centre, so each carries a quarter of the weight.
    // This appends to the wheel list and does not empty it first.
    GameObject* MakeVehicle(const Vector3& position, const Quaternion& rotation = Quaternion::identity()) {
        GameObject* car = Box("car", position, {1.8f, 0.5f, 4.0f});
        car->transform()->SetRotation(rotation);
        body = Body(car, 1200.0f);
        const Vector3 spots[] = {{-0.9f, 0, 1.4f}, {0.9f, 0, 1.4f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};
        for (const Vector3& p : spots) {
            GameObject* w = GameObject::Create("wheel");
            w->transform()->SetParent(car->transform(), false);
            w->transform()->SetLocalPosition(p);
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.35f;
            wheels.push_back(wheel);
        }
        return car;
    }
    void Brake(float torque) {
        for (auto* w : wheels) w->brakeTorque = torque;
    }
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, SuspensionSettlesAtItsTargetPosition) {
    Ground();
    GameObject* car = MakeVehicle({0, 1.0f, 0});
    Steps(150);
    for (auto* w : wheels) {
        EXPECT_TRUE(w->isGrounded());
        // Four wheels share 1200 kg, so each bears 300 kg and at rest presses on the ground with
        // 300 * 9.81 = 2943 N.
        EXPECT_NEAR(w->sprungMass(), 300.0f, 1e-3f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 300.0f * 9.81f, 60.0f);  // within 2%: the body still rocks a little
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    }
    // Half of the 0.3 m travel used, wheel radius 0.35: the hubs sit 0.35 up, the body 0.5 up.
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.01f);
    Vector3 hub;
    Quaternion spin;
    wheels[0]->GetWorldPose(hub, spin);
    EXPECT_NEAR(hub.y, 0.35f, 0.01f);
}

TEST_F(WheelTest, BrakedVehicleDoesNotCreep) {
    struct Case {
        const char* name;
        float slopeDegrees;
    };
    for (Case c : {Case{"flat", 0.0f}, Case{"ten degree slope", 10.0f}}) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        // The pointers from the case before belong to a world that ended with that pass, and Brake
        // would write through them.
        wheels.clear();
        GameObject* ground = Ground();
        Quaternion tilt = Quaternion::Euler(c.slopeDegrees, 0, 0);
        ground->transform()->SetRotation(tilt);
        // The car is turned with the ground so that all four wheels meet it alike, and it starts
        // about 0.1 above its resting height.
        GameObject* car = MakeVehicle(tilt * Vector3(0, 0.6f, 0), tilt);
        body->SetSleepThreshold(0);  // hold it by the wheels, not by sleeping
        Brake(5000);
        fresh.Step(100, kStep);
        // The reference is taken after two seconds, so the first drop onto the springs is not
        // counted as creep.
        Vector3 settled = car->transform()->position();
        fresh.Step(500, kStep);  // ten seconds
        EXPECT_LT((car->transform()->position() - settled).magnitude(), 0.005f);
        // A sleeping body would stay put whatever the wheels did, so this shows the brakes did the
        // holding.
        EXPECT_FALSE(body->IsSleeping());
    }
}

TEST_F(WheelTest, MotorTorqueDrivesAndSteeringTurns) {
    Ground();
    GameObject* car = MakeVehicle({0, 0.6f, 0});
    Steps(50);
    for (auto* w : wheels) w->motorTorque = 400;
    Steps(100);
    float speed = body->velocity().z;
    EXPECT_GT(speed, 3.0f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);
    // A wheel rolling without slip turns at speed / radius, and 60 / 6.2832 makes rpm of radians
    // per second. At 3.5 m/s that is 10 rad/s, or about 95 rpm.
    EXPECT_NEAR(wheels[0]->rpm(), speed / 0.35f * 60 / 6.2832f, 5.0f);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    Steps(50);
    EXPECT_GT(car->transform()->eulerAngles().y, 5.0f);  // turned right
    // A small turn to the left could read as just under 360 and pass the check above, so this one
    // rules it out.
    EXPECT_LT(car->transform()->eulerAngles().y, 180.0f);
}

TEST_F(WheelTest, SwitchedOffWheelDropsOutAndIsReseatedWhenBack) {
    Ground();
    GameObject* car = MakeVehicle({0, 0.6f, 0});
    Steps(100);
    for (auto* w : wheels) w->gameObject()->SetActive(false);
    // No step has run since the wheels were switched off, so the answer must change at once.
    EXPECT_FALSE(wheels[0]->isGrounded());
    Steps(20);
    // The body is 0.5 high, so lying on the ground puts its origin at about 0.25.
    EXPECT_LT(car->transform()->position().y, 0.3f);  // down on its belly
    // The hubs are now about 0.25 up, less than the wheel radius of 0.35, so the wheels come back
    // sunk into the ground and have to lift the car to 0.5 again.
    for (auto* w : wheels) w->gameObject()->SetActive(true);
    Steps(150);
    EXPECT_TRUE(wheels[0]->isGrounded());
    EXPECT_NEAR(car->transform()->position().y, 0.5f, 0.02f);
}

// However deep a wheel sits below its body, and however the objects between are turned and
// stretched, it meets the ground right under its centre and rolls along its own forward axis.
TEST_F(WheelTest, WheelBelowTurnedAndStretchedObjectsMeetsTheGroundUnderItsCentre) {
    Ground();
    GameObject* car = Box("car", {0, 0.6f, 0}, {1.8f, 0.5f, 4.0f});
    car->transform()->SetRotation(Quaternion::Euler(0, -15, 0));
    body = Body(car, 1200.0f);
    GameObject* axle = GameObject::Create("axle");
    axle->transform()->SetParent(car->transform(), false);
    axle->transform()->SetLocalPosition({0.1f, -0.1f, 0.3f});
    axle->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    // The scale moves the wheels as well: a local spot of (0.4, 2.4) in x and z ends up at 0.8 and
    // 1.2 along the axle's own axes. The turns add up to -15 + 30 + 20 = 35 degrees.
    axle->transform()->SetLocalScale({2, 1, 0.5f});
    std::vector<Vector3> centres, forwards;
    for (const Vector3& p : {Vector3(-0.4f, 0, 2.4f), Vector3(0.4f, 0, 2.4f), Vector3(-0.4f, 0, -2.4f),
                             Vector3(0.4f, 0, -2.4f)}) {
        GameObject* w = GameObject::Create("wheel");
        w->transform()->SetParent(axle->transform(), false);
        w->transform()->SetLocalPosition(p);
        w->transform()->SetLocalRotation(Quaternion::Euler(0, 20, 0));
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = 0.35f;
        wheel->SetCenter({0.1f, 0, 0.2f});
        wheels.push_back(wheel);
        // TransformPoint takes the offset centre through every parent's turn and scale, which
        // gives the spot the wheel should cast from.
        centres.push_back(w->transform()->TransformPoint(wheel->center()));
        forwards.push_back(w->transform()->forward());
    }
    Steps(1);  // the wheels cast from the poses above, before the step moves the car
    for (size_t i = 0; i < wheels.size(); ++i) {
        SCOPED_TRACE(i);
        WheelHit hit;
        ASSERT_TRUE(wheels[i]->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.x, centres[i].x, 1e-4f);
        EXPECT_NEAR(hit.point.z, centres[i].z, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
        // Both directions have length 1, so the distance between them is close to the angle in
        // radians and is 0 only when they agree.
        EXPECT_NEAR(Vector3::Distance(hit.forwardDir, forwards[i]), 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace physics_test
