/*
 * Checks what Instantiate makes of a live object: the copied tree, where its references point,
 * when Awake runs and where the copy stands. The fixture builds a fresh car for each test, and the
 * tests clone either the car or its TmplArea and then look at the copy. The TestWorld member is
 * constructed before the fixture's constructor body runs, so the world and its log are there when
 * the first object is created.
 */
#include <gtest/gtest.h>

#include "engine/serialize/Instantiate.h"
#include "engine/serialize/tests/TestComponents.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A car with a trigger child, wired to itself and to an object outside it.
class Cloning : public ::testing::Test {
protected:
    Cloning() {
        RegisterTemplateTestTypes();
        outside = GameObject::Create("Outside");
        car = GameObject::Create("Car");
        car->tag = "Player";
        car->layer = 8;
        car->transform()->SetPosition(Vector3(3, 0, 0));
        GameObject* center = GameObject::Create("center");
        center->transform()->SetParent(car->transform(), false);
        // Set after parenting, so z = 2 is an offset from the car at x = 3, not a world position.
        center->transform()->SetLocalPosition(Vector3(0, 0, 2));
        GameObject* lamp = GameObject::Create("lamp");
        lamp->transform()->SetParent(car->transform(), false);
        lamp->SetActive(false);
        trigger = center->AddComponent<TmplTrigger>();
        area = car->AddComponent<TmplArea>();
        car->AddComponent<TmplUnregistered>();
        area->completeTime = 4;
        area->center = trigger;
        area->target = outside;
        // Targets center, which lies inside the cloned tree, so the copy's call must go to the
        // copy's own center.
        area->onParked.calls.push_back({center, "TmplTrigger", "Add", 1, nullptr});
        area->onParked.AddListener([this] { ++listenerCalls; });
    }
    TestWorld tw;
    GameObject* outside;
    GameObject* car;
    TmplTrigger* trigger;
    TmplArea* area;
    int listenerCalls = 0;
};

TEST_F(Cloning, CopiesTheTreeAndRemapsOnlyInternalReferences) {
    GameObject* copy = Instantiate(car);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Car(Clone)");
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->layer, 8);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NEAR(copy->transform()->position().x, 3.0f, 1e-5f);
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* center = copy->transform()->Find("center");
    EXPECT_NEAR(center->localPosition().z, 2.0f, 1e-5f);
    EXPECT_FALSE(copy->transform()->Find("lamp")->gameObject()->activeSelf());

    auto* copyArea = copy->GetComponent<TmplArea>();
    auto* copyTrigger = center->gameObject()->GetComponent<TmplTrigger>();
    ASSERT_NE(copyArea, nullptr);
    ASSERT_NE(copyTrigger, nullptr);
    // A component whose type isn't registered is dropped with a warning; the rest of the tree is
    // still copied.
    EXPECT_EQ(copy->GetComponent<TmplUnregistered>(), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "not a registered type"));

    EXPECT_FLOAT_EQ(copyArea->completeTime, 4.0f);
    EXPECT_EQ(copyArea->center.get(), copyTrigger);  // into the copy
    EXPECT_EQ(copyArea->target.get(), outside);      // outside: kept

    // The event's call is rewired to the copy; listeners added from code stay with the original.
    copyArea->onParked.Invoke();
    // Add runs once with the wired argument: 0 + 1 = 1 on the copy's trigger. A count on the
    // original's trigger would mean the target wasn't remapped.
    EXPECT_EQ(copyTrigger->total, 1);
    EXPECT_EQ(trigger->total, 0);
    EXPECT_EQ(listenerCalls, 0);
    EXPECT_EQ(copyArea->onParked.listenerCount(), 0u);
}

TEST_F(Cloning, AwakeSeesFieldsAndChildren) {
    auto* copyArea = Instantiate(area);  // the component overload gives the copy's component
    ASSERT_NE(copyArea, nullptr);
    ASSERT_NE(copyArea, area);
    EXPECT_EQ(copyArea->gameObject()->name, "Car(Clone)");
    EXPECT_TRUE(copyArea->awoken);
    // Recorded by the copy's own Awake: completeTime 4 and two children, center and the inactive
    // lamp.
    EXPECT_FLOAT_EQ(copyArea->awakeCompleteTime, 4.0f);
    EXPECT_EQ(copyArea->awakeChildCount, 2);
    EXPECT_NE(copyArea->awakeCenter, nullptr);
    EXPECT_EQ(copyArea->awakeCenter, copyArea->center.get());
}

TEST_F(Cloning, PlacementUnderAParent) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition(Vector3(0, 10, 0));
    struct Case {
        bool worldPositionStays;
        Vector3 expected;
    };
    // The car stands at (3, 0, 0) and holder at (0, 10, 0). With false the car's position becomes
    // local to holder, giving (3, 10, 0); with true the world position stays (3, 0, 0).
    for (const Case& c : {Case{false, Vector3(3, 10, 0)}, Case{true, Vector3(3, 0, 0)}}) {
        GameObject* copy = Instantiate(car, holder->transform(), c.worldPositionStays);
        EXPECT_EQ(copy->transform()->parent(), holder->transform());
        EXPECT_NEAR((copy->transform()->position() - c.expected).magnitude(), 0.0f, 1e-4f) << c.worldPositionStays;
    }
    GameObject* placed = Instantiate(car, Vector3(0, 0, 9), Quaternion::identity(), holder->transform());
    EXPECT_NEAR(placed->transform()->position().z, 9.0f, 1e-4f);
}

TEST_F(Cloning, InactiveOriginalGivesAnInactiveCopyThatAwakesWhenActivated) {
    car->SetActive(false);
    auto* copyArea = Instantiate(area);
    ASSERT_NE(copyArea, nullptr);
    EXPECT_FALSE(copyArea->gameObject()->activeSelf());
    // Awake has to wait for activation, and must then still find its reference pointing into the
    // copy.
    EXPECT_FALSE(copyArea->awoken);
    copyArea->gameObject()->SetActive(true);
    EXPECT_TRUE(copyArea->awoken);
    EXPECT_EQ(copyArea->awakeCenter, copyArea->center.get());
}

}  // namespace
