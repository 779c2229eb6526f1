/*
 * Drops colliders of each shape on the ground and checks where they rest and where a ray meets
 * them, then changes a collider's size and rebuilds the physics world while bodies are in it.
 * Expected heights come from the shape's size, centre and scale, with the top of the ground at y
 * 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

// Each shape, dropped on the ground, comes to rest with its lowest point on it; a ray from above
// finds its top where its size says.
TEST_F(PhysicsTest, EveryShapeRestsAndIsHitWhereItsSizeSays) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        Vector3 scale;
        float restHeight;  // of the object's origin
        float top;         // above the origin
    };
    std::vector<Vector3> pyramid = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}};
    // The origin rests as far above the ground as the shape reaches below it. The off-centre box
    // spans 0.5 to 1.5 above its origin, so the origin sinks to -0.5 and the top is at y 1. The
    // capsule lies along x, so only its radius of 0.25 counts for height. The pyramid's base is
    // level with its origin, hence 0.
    std::vector<Case> cases = {
        {"box", [](GameObject* g) { g->AddComponent<BoxCollider>()->SetSize({1, 2, 1}); }, {1, 1, 1}, 1.0f, 1.0f},
        {"scaled box", [](GameObject* g) { g->AddComponent<BoxCollider>(); }, {2, 2, 2}, 1.0f, 1.0f},
        {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.5f); }, {1, 1, 1}, 0.5f, 0.5f},
        {"lying capsule",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetDirection(0);
             c->SetRadius(0.25f);
             c->SetHeight(2);
         },
         {1, 1, 1}, 0.25f, 0.25f},
        {"box off centre",
         [](GameObject* g) {
             auto* b = g->AddComponent<BoxCollider>();
             b->SetCenter({0, 1, 0});
         },
         {1, 1, 1}, -0.5f, 1.5f},
        {"convex pyramid", [&](GameObject* g) { g->AddComponent<MeshCollider>()->SetPoints(pyramid); }, {1, 1, 1},
         0.0f, 1.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        Ground();
        GameObject* g = GameObject::Create(c.name);
        // Each shape starts 1 above its resting height. The 150 steps give it 3 seconds to fall
        // and settle.
        g->transform()->SetPosition({0, c.restHeight + 1.0f, 0});
        g->transform()->SetLocalScale(c.scale);
        c.add(g);
        Body(g);
        fresh.Step(150, kStep);
        EXPECT_NEAR(g->transform()->position().y, c.restHeight, 0.03f);
        RaycastHit hit;
        // The ray comes straight down through the origin's column, so it meets the pyramid at its
        // tip. A shape that slid or tipped over would fail here.
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
        EXPECT_EQ(hit.collider->gameObject(), g);
        EXPECT_NEAR(hit.point.y, c.restHeight + c.top, 0.03f);
    }
}

TEST_F(PhysicsTest, ResizedColliderTakesItsNewShapeAtTheNextStep) {
    Ground();
    GameObject* g = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Body(g);
    Steps(20);
    // The crate's centre is at 0.5, so at a height of 3 its lower face is suddenly 1 below the
    // ground's top. The contact has to push it up until the centre is at 1.5.
    g->GetComponent<BoxCollider>()->SetSize({1, 3, 1});
    Steps(100);
    EXPECT_NEAR(g->transform()->position().y, 1.5f, 0.03f);
    EXPECT_NEAR(g->GetComponent<Collider>()->bounds().size().y, 3.0f, 0.01f);
}

TEST_F(PhysicsTest, RebuildKeepsBodiesWhereAndHowTheyMove) {
    Ground();
    GameObject* g = Box("puck", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* rb = Body(g);
    rb->SetVelocity({3, 0, 0});
    Steps(5);
    Vector3 before = g->transform()->position();
    Vector3 speed = rb->velocity();
    // Pose and velocity are compared with no step in between, so the rebuild alone accounts for
    // any difference.
    CurrentPhysics().Rebuild();
    EXPECT_TRUE(g->transform()->position() == before);
    EXPECT_TRUE(rb->velocity() == speed);
    EXPECT_EQ(CurrentPhysics().bodyCount(), 1);
    // The ground and the puck make two. Objects left behind or added twice by the rebuild would
    // show in this count.
    EXPECT_EQ(CurrentPhysics().collisionObjectCount(), 2);
    Steps(5);
    EXPECT_GT(g->transform()->position().x, before.x);
}

}  // namespace
}  // namespace physics_test
