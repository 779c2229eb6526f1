#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ChildColliderJoinsItsAncestorsBodyAndLeavesWhenReparented) {
    Ground();
    GameObject* cart = Box("cart", {0, 2, 0}, {1, 1, 1});
    Rigidbody* body = Body(cart);
    body->SetUseGravity(false);
    GameObject* holder = GameObject::Create("holder");  // no collider of its own
    holder->transform()->SetParent(cart->transform(), false);
    GameObject* cargo = Box("cargo", {3, 2, 0}, {1, 1, 1}, holder);
    cargo->transform()->SetPosition({3, 2, 0});
    Steps(1);

    EXPECT_EQ(cargo->GetComponent<Collider>()->attachedRigidbody(), body);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), cargo);
    EXPECT_EQ(hit.rigidbody, body);
    // The compound turns as a whole about its centre of mass, between the two boxes.
    EXPECT_NEAR(body->worldCenterOfMass().x, 1.5f, 1e-3f);
    body->SetAngularVelocity({0, 0, 1});
    Steps(10);
    EXPECT_GT(cargo->transform()->position().y, 2.1f);

    // Taken off the cart, the cargo stands as a static collider where it is.
    body->SetAngularVelocity({0, 0, 0});
    cargo->transform()->SetParent(nullptr);
    Vector3 left = cargo->transform()->position();
    body->SetVelocity({0, 5, 0});
    Steps(10);
    EXPECT_EQ(cargo->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(cargo->transform()->position() == left);
    ASSERT_TRUE(Physics::Raycast(left + Vector3(0, 5, 0), {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), cargo);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Back to the cart's own box.
    EXPECT_NEAR(body->worldCenterOfMass().x, cart->transform()->position().x, 1e-3f);
}

TEST_F(PhysicsTest, BodyAddedAndRemovedWhileRunning) {
    Ground();
    GameObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    Steps(10);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, 3.0f);  // static so far

    Rigidbody* body = Body(crate);
    Steps(10);
    EXPECT_LT(crate->transform()->position().y, 2.9f);
    float fallen = 0;

    Destroy(body);
    Steps(1);  // the step of this frame still moves it; the body goes at the frame's end
    fallen = crate->transform()->position().y;
    Steps(10);
    EXPECT_EQ(crate->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(crate->transform()->position().y, fallen);  // static again, where it stopped
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    GameObject* pusher = Box("pusher", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* rb = Body(pusher);
    rb->SetIsKinematic(true);
    GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Body(crate);
    Steps(20);
    EXPECT_FLOAT_EQ(pusher->transform()->position().y, 0.5f);  // no gravity on a kinematic body
    for (int i = 0; i < 100; ++i) {
        rb->MovePosition(rb->position() + Vector3(0.04f, 0, 0));  // 2 m/s
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 1.5f);

    // Switched to dynamic while running, it falls from where it was carried.
    pusher->transform()->SetPosition({-6, 4, 0});
    rb->SetIsKinematic(false);
    Steps(100);
    EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(pusher->transform()->position().x, -6.0f, 0.02f);
}

// Moved by MovePosition and MoveRotation, a kinematic body stands exactly at the target, its
// rotation a unit one whatever was handed in, with its centre of mass at its origin or not.
TEST_F(PhysicsTest, KinematicBodyStandsExactlyWhereItWasMoved) {
    const Quaternion turn = Quaternion::Euler(10, 200, 30);
    const Vector3 target{3, 2, 1};
    struct Case {
        const char* name;
        Vector3 centerOfMass;
        Quaternion handedIn;
    };
    for (Case c :
         {Case{"centred", {0, 0, 0}, turn}, Case{"off centre", {0.5f, 0, 1}, turn},
          Case{"not unit", {0.5f, 0, 1}, Quaternion(2 * turn.x, 2 * turn.y, 2 * turn.z, 2 * turn.w)}}) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* lift = Box("lift", {0, 0, 0}, {1, 1, 1});
        Rigidbody* rb = Body(lift);
        rb->SetIsKinematic(true);
        rb->SetCenterOfMass(c.centerOfMass);
        fresh.Step(1, kStep);
        rb->MovePosition(target);
        rb->MoveRotation(c.handedIn);
        fresh.Step(1, kStep);
        Transform* t = lift->transform();
        EXPECT_NEAR(Vector3::Distance(t->position(), target), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(rb->position(), target), 0.0f, 1e-5f);
        EXPECT_TRUE(t->rotation() == turn);
        EXPECT_TRUE(rb->rotation() == turn);
        EXPECT_NEAR(Quaternion::Dot(t->rotation(), t->rotation()), 1.0f, 1e-5f);
    }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step with 2 kg and a push of 10
    };
    for (Case c : {Case{ForceMode::Force, 10.0f / 2 * kStep}, Case{ForceMode::Acceleration, 10.0f * kStep},
                   Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestWorld fresh;
        GameObject* g = Box("puck", {0, 0, 0}, {1, 1, 1});
        Rigidbody* rb = Body(g, 2.0f);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        fresh.Step(1, kStep);
        rb->AddForce({10, 0, 0}, c.mode);
        fresh.Step(1, kStep);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
    }
}

TEST_F(PhysicsTest, FrozenAxesStayPutAndDragSlowsTheBody) {
    GameObject* g = Box("slider", {0, 0, 0}, {1, 1, 1});
    Rigidbody* rb = Body(g);
    rb->SetUseGravity(true);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->SetDrag(1.0f);
    rb->SetVelocity({10, 0, 0});
    rb->SetAngularVelocity({0, 3, 0});
    Steps(50);  // one second
    EXPECT_FLOAT_EQ(g->transform()->position().y, 0.0f);
    EXPECT_TRUE(g->transform()->rotation() == Quaternion::identity());
    // Drag 1 takes 2% of the speed per 0.02 s step: 10 * 0.98^50.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.01f);
}

TEST_F(PhysicsTest, SettledBodyFallsAsleepAndWakesWhenPushed) {
    Ground();
    GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* rb = Body(crate);
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    Steps(5);
    EXPECT_GT(crate->transform()->position().z, 0.2f);
}

TEST_F(PhysicsTest, NewGravityReachesSleepingBodiesToo) {
    Ground();
    GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* rb = Body(crate);
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    Physics::SetGravity({0, 9.81f, 0});
    Steps(25);
    EXPECT_GT(crate->transform()->position().y, 1.5f);
}

TEST_F(PhysicsTest, BodyTurnsAboutTheCentreOfMassItIsGiven) {
    GameObject* g = Box("club", {0, 5, 0}, {0.5f, 2, 0.5f});
    Rigidbody* rb = Body(g);
    rb->SetUseGravity(false);
    rb->SetCenterOfMass({0, -1, 0});  // at the bottom end
    EXPECT_TRUE(rb->worldCenterOfMass() == Vector3(0, 4, 0));
    rb->SetAngularVelocity({0, 0, 2});
    Steps(20);
    EXPECT_NEAR((rb->worldCenterOfMass() - Vector3(0, 4, 0)).magnitude(), 0.0f, 1e-3f);
    EXPECT_GT((g->transform()->position() - Vector3(0, 5, 0)).magnitude(), 0.5f);  // the top swung round
}

TEST_F(PhysicsTest, ContactsReachTheColliderAndTheBodyObjects) {
    GameObject* zone = Trigger("zone", {0, 0, 0}, {4, 4, 4});
    ContactLog* zoneLog = Log(zone);
    GameObject* car = Box("car", {-10, 0, 0}, {1, 1, 1});
    Rigidbody* rb = Body(car);
    rb->SetUseGravity(false);
    ContactLog* carLog = Log(car);
    GameObject* footprint = Trigger("ParkCube", {-10, 0, 0}, {0.5f, 0.5f, 0.5f});
    footprint->transform()->SetParent(car->transform());
    ContactLog* footprintLog = Log(footprint);
    rb->SetVelocity({5, 0, 0});
    Steps(150);  // from x = -10 through the zone to x = 5
    using Events = std::vector<std::string>;
    // The body's own box and its footprint each enter and leave.
    EXPECT_EQ(zoneLog->events,
              (Events{"TriggerEnter car", "TriggerEnter ParkCube", "TriggerExit ParkCube", "TriggerExit car"}));
    EXPECT_EQ(footprintLog->events, (Events{"TriggerEnter zone", "TriggerExit zone"}));
    EXPECT_EQ(carLog->Count("TriggerEnter zone"), 2);  // its box, and the footprint it carries
    EXPECT_EQ(footprint->GetComponent<Collider>()->attachedRigidbody(), rb);
}

// Two runs from the same start end bit for bit in the same place.
TEST_F(PhysicsTest, SameInputsGiveTheSameTrajectory) {
    auto run = [&] {
        TestWorld fresh;
        Ground();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            GameObject* g = Box("b" + std::to_string(i), {0.3f * i, 1.0f + 1.1f * i, 0.2f * i}, {1, 1, 1});
            bodies.push_back(Body(g, 1.0f + i));
        }
        bodies[0]->SetAngularVelocity({1, 2, 3});
        std::vector<float> trace;
        for (int step = 0; step < 150; ++step) {
            fresh.Step(1, kStep);
            for (Rigidbody* b : bodies) {
                Vector3 p = b->transform()->position();
                trace.insert(trace.end(), {p.x, p.y, p.z});
            }
        }
        return trace;
    };
    std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

// A cleared world starts the next scene on a fresh simulation: the same scene plays the same way.
TEST_F(PhysicsTest, SceneAfterAClearedOneRunsAsOnAFreshWorld) {
    auto play = [&] {
        GameObject* ground = Ground();
        std::vector<GameObject*> objects{ground};
        for (int i = 0; i < 4; ++i) {
            GameObject* g = Box("b", {0.4f * i, 1.0f + 1.2f * i, 0}, {1, 1, 1});
            Body(g)->SetAngularVelocity({0.5f * i, 1, 0});
            objects.push_back(g);
        }
        std::vector<float> trace;
        for (int step = 0; step < 100; ++step) {
            Steps(1);
            for (size_t k = 1; k < objects.size(); ++k) {
                Vector3 p = objects[k]->transform()->position();
                trace.insert(trace.end(), {p.x, p.y, p.z});
            }
        }
        for (GameObject* g : objects) Destroy(g);
        Steps(1);
        return trace;
    };
    std::vector<float> first = play(), second = play();
    EXPECT_EQ(CurrentPhysics().collisionObjectCount(), 0);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace physics_test
