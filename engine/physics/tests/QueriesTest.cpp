/*
 * Casts rays, lines and balls, and tests overlaps, against a row of boxes along +z, checking which
 * collider is found, at what distance, and how layer masks and trigger settings narrow the result.
 * The fixture builds the row before each test and most tests query it with no physics step in
 * between, so queries have to pick up new and changed objects by themselves. The later tests
 * change a wall's pose, layer or enabled state and query again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

// A row of targets along +z: a wall on layer 0, a trigger on layer 4, then walls on layers 31 and 2.
class QueryTest : public PhysicsTest {
protected:
    // Each box is 1 deep, so its near face lies 0.5 before its centre: a ray along +z from the
    // origin meets them at 4.5, 9.5, 14.5 and 19.5.
    void SetUp() override {
        Box("wall0", {0, 0, 5}, {4, 4, 1});
        Trigger("zone", {0, 0, 10}, {4, 4, 1})->layer = 4;
        Box("wall31", {0, 0, 15}, {4, 4, 1})->layer = 31;
        Box("ignored", {0, 0, 20}, {4, 4, 1})->layer = 2;  // "Ignore Raycast"
    }
    // Casts from the origin down the row and gives the name of the closest object hit, or "none"
    // for a miss. UseGlobal leaves the choice about triggers to the setting made with
    // SetQueriesHitTriggers.
    std::string FirstHit(unsigned mask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, mask, triggers)) return "none";
        return hit.collider->gameObject()->name;
    }
};

TEST_F(QueryTest, RaycastReportsTheClosestHitOnTheMaskedLayers) {
    struct Case {
        const char* name;
        unsigned mask;
        QueryTriggerInteraction triggers;
        std::string expected;
    };
    const unsigned layer0 = 1u << 0, layer31 = 1u << 31;
    // Bit 31 is the top bit of the mask, so that case also guards against sign trouble. The last
    // case shows that layer 2 can be hit once the mask asks for it.
    std::vector<Case> cases = {
        {"default layers", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "wall0"},
        {"layer 31 and triggers", layer31, QueryTriggerInteraction::Collide, "wall31"},
        {"layer 0 only", layer0, QueryTriggerInteraction::UseGlobal, "wall0"},
        {"nothing", 0u, QueryTriggerInteraction::Collide, "none"},
        {"only Ignore Raycast", 1u << 2, QueryTriggerInteraction::UseGlobal, "ignored"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstHit(c.mask, c.triggers), c.expected);
    }
}

TEST_F(QueryTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysNot) {
    unsigned past0 = ~1u;  // every layer but 0, so the first wall is out of the way
    EXPECT_EQ(FirstHit(past0), "zone");
    EXPECT_EQ(FirstHit(past0, QueryTriggerInteraction::Ignore), "wall31");
    // The setting counts only for queries that pass UseGlobal: the plain call now goes through the
    // zone to wall31, while an explicit Collide still stops at the zone.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(FirstHit(past0), "wall31");
    EXPECT_EQ(FirstHit(past0, QueryTriggerInteraction::Collide), "zone");
}

TEST_F(QueryTest, HitCarriesPointNormalAndDistance) {
    RaycastHit hit;
    // The start is shifted to x 1, y 0.5, which is still within the 4 by 4 face, so the hit point
    // must keep that offset. The normal points back towards the ray, and the wall has no Rigidbody
    // to report.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 0.5f, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));  // stops short of the wall
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    // AllLayers brings in the box on layer 2 as well, and the zone counts because triggers are hit
    // by default. The order is part of the check.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"wall0", "zone", "wall31", "ignored"}));
}

TEST_F(QueryTest, LinecastAndSphereCastStopAtTheFirstWall) {
    RaycastHit hit;
    // This line ends at z 4, half a unit short of the wall. The next one runs to z 12, through the
    // wall and into the zone, and must still report the wall.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "wall0");
    // A ball of radius 1 passing beside the wall's edge still clips it.
    ASSERT_TRUE(Physics::SphereCast({2.5f, 0, 0}, 1.0f, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name, "wall0");
    // The wall's edge is at x 2, so the ball's centre passes 0.5 beside it. They touch when the
    // centre is sqrt(1 - 0.25) = 0.866 before the face, which gives a distance of about 3.63.
    EXPECT_NEAR(hit.distance, 4.5f - std::sqrt(1.0f - 0.25f), 0.05f);
    // A ray has no width, so on the same path it misses the wall that the ball clipped.
    EXPECT_FALSE(Physics::Raycast({2.5f, 0, 0}, {0, 0, 1}, 12.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(QueryTest, OverlapsFindTouchingCollidersByMask) {
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject()->name);
        return out;
    };
    using Names = std::vector<std::string>;
    // The ball covers z 4.5 to 10.5 and so reaches both wall0 and the zone. With radius 1 it
    // covers 6.5 to 8.5, inside the gap between 5.5 and 9.5, and finds nothing.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 3.0f)), (Names{"wall0", "zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 3.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (Names{"wall0"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 1.0f)), Names{});
    // This box lies inside wall31, so the mask alone decides between the two calls: bit 31 finds
    // the wall, bit 0 does not.
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 15}, {0.5f, 0.5f, 0.5f}, Quaternion::identity(), 1u << 31)),
              (Names{"wall31"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 15}, {0.5f, 0.5f, 0.5f}, Quaternion::identity(), 1u)), Names{});
}

TEST_F(QueryTest, QueriesSeeAStaticColliderWhereItWasJustMoved) {
    GameObject* wall = GameObject::Find("wall0");
    // No step runs between this move and the ray, so the query itself must notice the new pose.
    // The near face goes from 4.5 to 2.5.
    wall->transform()->SetPosition({0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// Once placed, a static collider is hit where it went, however its transform was changed.
TEST_F(QueryTest, PlacedStaticColliderIsHitWhereItWasMovedTo) {
    struct Case {
        const char* name;
        bool underRail;  // a plain object with no collider, at the origin
        std::function<void(Transform& wall, Transform& rail)> move;
        float distance;
    };
    // The near face is the wall's z less half its depth. Moved: 3 - 0.5 = 2.5. Turned, the 4 wide
    // side lies along z: 5 - 2 = 3. Stretched to a depth of 3: 5 - 1.5 = 3.5. Under the rail the
    // wall keeps its local pose: 5 - 1 - 0.5 = 3.5. With the rail at -2: 5 - 2 - 0.5 = 2.5.
    std::vector<Case> cases = {
        {"moved", false, [](Transform& w, Transform&) { w.SetPosition(Vector3(0, 0, 3)); }, 2.5f},
        {"turned", false, [](Transform& w, Transform&) { w.SetRotation(Quaternion::Euler(0, 90, 0)); }, 3.0f},
        {"stretched", false, [](Transform& w, Transform&) { w.SetLocalScale(Vector3(1, 1, 3)); }, 3.5f},
        {"put under a rail", false,
         [](Transform& w, Transform& r) {
             r.SetPosition(Vector3(0, 0, -1));
             w.SetParent(&r, false);
         },
         3.5f},
        {"its rail moved", true, [](Transform&, Transform& r) { r.SetPosition(Vector3(0, 0, -2)); }, 2.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* rail = GameObject::Create("rail");
        GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 1}, c.underRail ? rail : nullptr);
        // The step places the wall in the physics world before it is changed. Without it the case
        // would only test first placement, not the update of a placed collider.
        fresh.Step(1, kStep);
        c.move(*wall->transform(), *rail->transform());
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
}

// A query right after another skips the walk when nothing changed: a layer or enable change made
// in between, with no pose change, must still be seen.
TEST_F(QueryTest, QueriesSeeLayerAndEnableChangesMadeSinceTheLastQuery) {
    struct Case {
        const char* name;
        std::function<void(GameObject& wall)> change;
        unsigned mask;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"layer changed", [](GameObject& w) { w.layer = 31; }, 1u, "none"},
        {"layer copied from another object", [](GameObject& w) { w.layer = GameObject::Find("wall31")->layer; },
         1u, "none"},
        {"collider disabled", [](GameObject& w) { w.GetComponent<BoxCollider>()->SetEnabled(false); }, 1u, "none"},
        {"object deactivated", [](GameObject& w) { w.SetActive(false); }, 1u, "none"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = GameObject::Find("wall0");
        // This query comes first so that the one after the change is a repeat query, the kind that
        // may skip the walk. It also stops the test if the case before did not put the wall back.
        ASSERT_EQ(FirstHit(c.mask), "wall0");
        c.change(*wall);
        EXPECT_EQ(FirstHit(c.mask), c.expected);
        // All the cases share one wall, so everything a case may have changed is restored here,
        // whichever case it was.
        wall->SetActive(true);
        wall->layer = 0;
        wall->GetComponent<BoxCollider>()->SetEnabled(true);
    }
}

}  // namespace
}  // namespace physics_test
