/*
 * Steps small physics scenes and compares the enter, stay and exit events that scripts receive
 * with what each contact should produce. A typical test builds its objects, attaches a log to
 * those it watches, steps, then reads the log, so the log must be in place before the contact
 * begins or the enter is missed. Tests that loop over cases create a world per case, and that
 * case's objects live in it, which keeps its contacts out of the next. Where only continuing
 * contact matters, a small script counts stays and keeps the other side's body.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/tests/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// The event lists are compared whole, so a bounce or jitter that broke the contact would fail the
// test with an exit and a second enter.
TEST_F(PhysicsTest, FallingBoxComesToRestWithOneEnterAndNoExit) {
    GameObject* ground = Ground();
    ContactLog* groundLog = Log(ground);
    GameObject* box = Box("box", {0, 3, 0}, {1, 1, 1});
    Body(box, 2.0f);
    ContactLog* boxLog = Log(box);

    Steps(200);  // four seconds: falls, lands, settles

    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f, 0.01f);
    EXPECT_EQ(boxLog->events, (Events{"CollisionEnter ground"}));
    EXPECT_EQ(groundLog->events, (Events{"CollisionEnter box"}));
    // The underside falls 2.5 m in about 0.71 s, or 36 steps of 0.02 s. That leaves about 164
    // steps in contact, so 100 gives ample room.
    EXPECT_GT(boxLog->stays, 100);
}

TEST_F(PhysicsTest, ImpactReportsClosingSpeedNormalAndOtherSide) {
    Ground();
    GameObject* box = Box("box", {0, 5.5f, 0}, {1, 1, 1});
    Body(box);
    ContactLog* log = Log(box);
    // A 5 m fall takes about 1.01 s, so the strike comes near step 50. Speed grows by about 0.2
    // m/s a step, so the 0.4 tolerance below covers a strike caught a step or two off.
    Steps(100);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    const Collision& hit = log->lastCollision;
    // Dropped 5 m: about sqrt(2 g h) = 9.9 m/s when it strikes, downwards relative to the ground.
    EXPECT_NEAR(hit.relativeVelocity.y, -9.9f, 0.4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.gameObject->name, "ground");
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(hit.GetContact(0).thisCollider, box->GetComponent<Collider>());
}

TEST_F(PhysicsTest, BodyPassingThroughTriggerEntersAndLeavesOnce) {
    GameObject* bay = Trigger("bay", {0, 0, 0}, {2, 2, 2});
    ContactLog* bayLog = Log(bay);
    GameObject* car = Box("car", {-4, 0, 0}, {1, 1, 1});
    Rigidbody* rb = Body(car);
    rb->SetUseGravity(false);
    rb->SetVelocity({4, 0, 0});
    ContactLog* carLog = Log(car);

    Steps(150);  // three seconds: from x = -4 to x = 8

    EXPECT_EQ(bayLog->events, (Events{"TriggerEnter car", "TriggerExit car"}));
    EXPECT_EQ(carLog->events, (Events{"TriggerEnter bay", "TriggerExit bay"}));
    // The boxes overlap while the car's centre is between x = -1.5 and 1.5. At 4 m/s that is 0.75
    // s, about 37 steps.
    EXPECT_GT(bayLog->stays, 10);
    EXPECT_NEAR(car->transform()->position().x, 8.0f, 0.05f);  // a trigger never pushes
}

TEST_F(PhysicsTest, TriggerPairsNeedABodyOnOneSideKinematicIncluded) {
    struct Case {
        const char* name;
        bool kinematicBody;
    };
    for (Case c : {Case{"kinematic", true}, Case{"no body", false}}) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* zone = Trigger("zone", {0, 0, 0}, {2, 2, 2});
        ContactLog* zoneLog = Log(zone);
        GameObject* sensor = Trigger("sensor", {-5, 0, 0}, {1, 1, 1});
        if (c.kinematicBody) Body(sensor)->SetIsKinematic(true);
        fresh.Step(2, kStep);
        // The sensor is placed through its transform, not by velocity or MovePosition, so the
        // kinematic case also checks that such a jump is noticed by the next steps.
        sensor->transform()->SetPosition({0, 0, 0});
        fresh.Step(2, kStep);
        sensor->transform()->SetPosition({5, 0, 0});
        fresh.Step(2, kStep);
        Events expected = c.kinematicBody ? Events{"TriggerEnter sensor", "TriggerExit sensor"} : Events{};
        EXPECT_EQ(zoneLog->events, expected);
    }
}

// Each way a collider can leave a trigger it stands in ends the pair with one Exit.
TEST_F(PhysicsTest, ExitFiresWhenTheColliderLeavesTheSimulation) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> leave;
    };
    std::vector<Case> cases = {
        {"collider disabled", [](GameObject* g) { g->GetComponent<Collider>()->SetEnabled(false); }},
        {"object deactivated", [](GameObject* g) { g->SetActive(false); }},
        {"object destroyed", [](GameObject* g) { Destroy(g); }},
        {"teleported away", [](GameObject* g) { g->transform()->SetPosition({100, 0, 0}); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* zone = Trigger("zone", {0, 0, 0}, {4, 4, 4});
        ContactLog* zoneLog = Log(zone);
        GameObject* crate = Box("crate", {0, 0, 0}, {1, 1, 1});
        Body(crate)->SetUseGravity(false);
        fresh.Step(3, kStep);
        // Without this enter there would be no pair to end, and the exit check below would prove
        // nothing about the way of leaving.
        ASSERT_EQ(zoneLog->events, (Events{"TriggerEnter crate"}));
        c.leave(crate);
        fresh.Step(3, kStep);
        // The exit must still carry the crate's name, even in the case where the crate has been
        // destroyed.
        EXPECT_EQ(zoneLog->events, (Events{"TriggerEnter crate", "TriggerExit crate"}));
    }
}

TEST_F(PhysicsTest, HandlerDestroyingEitherObjectDoesNotBreakTheDispatch) {
    struct Case {
        const char* name;
        bool immediate;
        bool other;
    };
    for (Case c : {Case{"destroys the other", false, true}, Case{"destroys the other at once", true, true},
                   Case{"destroys itself", false, false}}) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        GameObject* zone = Trigger("zone", {0, 0, 0}, {4, 4, 4});
        ContactLog* zoneLog = Log(zone);
        GameObject* crate = Box("crate", {0, 0, 0}, {1, 1, 1});
        Body(crate)->SetUseGravity(false);
        ContactLog* crateLog = Log(crate);
        Ref<ContactLog> crateRef(crateLog);
        // Runs in the middle of event dispatch. With c.other false the victim is the zone, the
        // very object whose log is running this handler.
        zoneLog->onTriggerEnter = [zone, c](Collider& other) {
            GameObject* victim = c.other ? other.gameObject() : zone;
            if (c.immediate)
                DestroyImmediate(victim);
            else
                Destroy(victim);
        };
        fresh.Step(3, kStep);
        // Two objects were made and one destroyed, so just the survivor remains, and it is the
        // survivor's log that is read below.
        EXPECT_EQ(fresh.world().objectCount(), 1u);
        if (c.other) {
            EXPECT_EQ(zoneLog->events, (Events{"TriggerEnter crate", "TriggerExit crate"}));
        } else {
            // Confirms through the Ref that the crate's log is still alive before the raw pointer
            // is read.
            ASSERT_TRUE(crateRef);
            EXPECT_EQ(crateLog->events, (Events{"TriggerEnter zone", "TriggerExit zone"}));
        }
    }
}

// Counts the stays it hears and keeps the body the last one named for the other side.
class StayWatch : public Script {
public:
    int stays = 0;
    // Overwritten on every stay, with null when the other side has no body. Null is also the
    // starting value, so check stays before reading anything into it.
    Rigidbody* otherBody = nullptr;
    void OnCollisionStay(Collision& c) override {
        ++stays;
        otherBody = c.rigidbody;
    }
};

// Both the collider's object and its body's object hear its contacts, scripts added while the
// contact goes on included.
TEST_F(PhysicsTest, ScriptAddedMidContactHearsTheStaysThatFollow) {
    for (bool onBodyObject : {false, true}) {
        SCOPED_TRACE(onBodyObject ? "on the body's object" : "on the collider's object");
        TestWorld fresh;
        Ground();
        GameObject* cart = GameObject::Create("cart");
        cart->transform()->SetPosition({0, 0.5f, 0});
        Body(cart);
        // The cart has the body but no collider, and the bumper the collider but no body, so the
        // two cases test separate routes for the same contact.
        GameObject* bumper = Box("bumper", {0, 0.5f, 0}, {1, 1, 1}, cart);
        fresh.Step(30, kStep);  // resting on the ground by now
        auto* watch = (onBodyObject ? cart : bumper)->AddComponent<StayWatch>();
        fresh.Step(5, kStep);
        // Exactly one stay per step: fewer would mean the new script was picked up late, more that
        // it was told twice.
        EXPECT_EQ(watch->stays, 5);
    }
}

TEST_F(PhysicsTest, CollisionNamesTheOtherSidesBodyOnceItHasOne) {
    GameObject* ground = Ground();
    GameObject* box = Box("box", {0, 0.5f, 0}, {1, 1, 1});
    Body(box);
    auto* watch = box->AddComponent<StayWatch>();
    Steps(20);
    ASSERT_GT(watch->stays, 0);
    EXPECT_EQ(watch->otherBody, nullptr);
    Rigidbody* groundBody = Body(ground);
    // Done before the next step, since a dynamic ground would start to fall under gravity.
    groundBody->SetIsKinematic(true);
    Steps(5);
    EXPECT_EQ(watch->otherBody, groundBody);
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    Ground();
    GameObject* box = Box("ghost", {0, 2, 0}, {1, 1, 1});
    box->layer = 9;
    Body(box);
    ContactLog* log = Log(box);
    Physics::IgnoreLayerCollision(0, 9);
    // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    Steps(60);
    // Free fall over 1.2 s covers about 7 m, which takes the box to about y = -5. Had the ground
    // held it, it would rest at 0.5.
    EXPECT_LT(box->transform()->position().y, -2.0f);
    EXPECT_TRUE(log->events.empty());
}

}  // namespace
}  // namespace physics_test
