#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/sceneflow/FadeEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/nodes/ParkCarOnItemNode.h"
#include "levels/props/RandomItem.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "vehicles/forklift/FouAiWalkPoints.h"
#include "vehicles/forklift/ForkliftAI.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The shipped loading bay with its forklift and walk points on flat ground, and a truck slot
// "ItemPosition" standing where a parked truck's would be.
class Forklift : public vehicles_test::VehicleWorld {
protected:
    static constexpr double kStep = 1.0 / 50.0;

    void SetUp() override {
        vehicles_test::MakeGround();
        GameObject* ruleObject = GameObject::Create("GameRule");
        auto* rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->ingameMission = ruleObject->AddComponent<InGameMission>();
        rule->SetEnabled(false);  // its own level flow is not under test
    }
    // Made before the first frame, so the forklift meets the slot and points as a level has them.
    void MakePoint(bool withSlot = true) {
        point = engine::InstantiatePath("Level/Parts/ForkliftPoint");
        ASSERT_NE(point, nullptr);
        node = point->GetComponent<ParkCarOnItemNode>();
        forklift = point->GetComponentInChildren<ForkliftAI>(true);
        walk = point->GetComponentInChildren<FouAiWalkPoints>(true);
        ASSERT_TRUE(node && forklift && walk);
        if (withSlot) {
            slot = GameObject::Create(ForkliftAI::kItemSlotName);
            slot->transform()->SetPosition({0, 1.2f, -1.5f});
        }
    }
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (double s = 0; s < seconds; s += kStep) {
            if (done()) return true;
            tw.Step(1, kStep);
        }
        return done();
    }
    static bool Near(const Vector3& a, const Vector3& b, float within) {
        return std::fabs(a.x - b.x) <= within && std::fabs(a.z - b.z) <= within;
    }
    GameObject* Cargo() const { return forklift->randomItem ? forklift->randomItem->item.get() : nullptr; }

    GameObject* point = nullptr;
    GameObject* slot = nullptr;
    ParkCarOnItemNode* node = nullptr;
    ForkliftAI* forklift = nullptr;
    FouAiWalkPoints* walk = nullptr;
};

// The whole run: cargo on the forks, the point before the approach's end, the end, forks down,
// cargo left in the slot, back off, and behind the fade back at the start with the node complete.
TEST_F(Forklift, DrivesItsCargoIntoTheSlotAndGoesBackToItsStart) {
    MakePoint();
    tw.Step(1, kStep);
    GameObject* cargo = Cargo();
    ASSERT_NE(cargo, nullptr) << "the cargo is made on the forks";
    EXPECT_EQ(cargo->transform()->parent(), forklift->randomItem->transform());
    Vector3 start = forklift->transform()->position();
    MissionNode::StartNode(node);

    forklift->initStartAI();
    EXPECT_TRUE(forklift->rigibody->isKinematic());
    bool passedBefore = false, reachedEnd = false;
    float lowest = 1e9f, highest = -1e9f;
    ASSERT_TRUE(WaitFor([&] {
        Vector3 p = forklift->transform()->position();
        passedBefore |= Near(p, walk->poss[5]->position(), 0.5f);
        reachedEnd |= passedBefore && Near(p, walk->poss[2]->position(), 0.5f);
        if (forklift->isstarAI) lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
        return cargo->transform()->parent() == slot->transform();
    }, 30)) << "the cargo never reached the slot";
    EXPECT_TRUE(passedBefore && reachedEnd) << "equally far from both ends, the second approach is taken";
    EXPECT_NEAR(forklift->moveitem->transform()->localPosition().z, ForkliftAI::kForksDown, 1e-3f);
    EXPECT_NEAR(lowest, 0.0f, 0.05f) << "the ground ray keeps it on the ground";
    EXPECT_NEAR(highest, 0.0f, 0.05f);
    Vector3 dropped = forklift->transform()->position();
    tw.StepSeconds(0.3, kStep);
    EXPECT_GT(Vector3::Distance(forklift->transform()->position(), walk->poss[1]->position()),
              Vector3::Distance(dropped, walk->poss[1]->position()))
        << "it backs off the truck";

    ASSERT_TRUE(WaitFor([&] { return !node->isActive; }, 5)) << "the node never completed";
    EXPECT_TRUE(Near(forklift->transform()->position(), start, 1e-3f));
    EXPECT_EQ(cargo->transform()->parent(), slot->transform());
    EXPECT_EQ(cargo->transform()->localPosition(), Vector3::zero());

    // The forks stay down and the notification ends the run again: neither schedules a second
    // end, moves it or completes anything twice.
    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, ForkliftAI::kOverNotification);
    tw.StepSeconds(3, kStep);
    EXPECT_EQ(FadeEffect::single(), nullptr) << "the end was scheduled more than once";
    EXPECT_TRUE(Near(forklift->transform()->position(), start, 0.05f));
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// Which approach: the one whose end is nearer, the second on a tie.
TEST_F(Forklift, ChoosesTheApproachWhoseEndIsNearer) {
    struct Case {
        Vector3 start;
        int end, before;
    } cases[] = {{{9, 0, 0}, 2, 5}, {{9, 0, 4}, 0, 4}, {{9, 0, -4}, 2, 5}};
    for (const Case& c : cases) {
        MakePoint();
        forklift->transform()->SetPosition(point->transform()->TransformPoint(c.start));
        tw.Step(1, kStep);
        ASSERT_EQ(forklift->path.size(), 2u);
        EXPECT_EQ(forklift->path[0].get(), walk->poss[c.end].get()) << c.start.z;
        EXPECT_EQ(forklift->path[1].get(), walk->poss[c.before].get()) << c.start.z;
        EXPECT_EQ(forklift->targetTransform.get(), walk->poss[c.end].get());
        engine::Destroy(point);
        if (slot) engine::Destroy(slot);
        tw.Step(1, kStep);
    }
}

// Too few walk points or no truck slot: one log line and the forklift never moves.
TEST_F(Forklift, StaysIdleWithoutItsWalkPointsOrTheTruckSlot) {
    for (bool fewPoints : {true, false}) {
        MakePoint(/*withSlot=*/fewPoints);
        if (fewPoints) walk->poss.resize(5);
        std::size_t errors = tw.log().Count(engine::LogLevel::Error);
        tw.Step(1, kStep);
        Vector3 start = forklift->transform()->position();
        forklift->initStartAI();
        EXPECT_FALSE(forklift->isstarAI);
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), errors + (fewPoints ? 2u : 1u));
        tw.StepSeconds(2, kStep);
        EXPECT_TRUE(Near(forklift->transform()->position(), start, 0.01f)) << fewPoints;
        engine::Destroy(point);
        if (slot) engine::Destroy(slot);
        slot = nullptr;
        tw.Step(1, kStep);
    }
}

// The drop runs whenever the forks are down, also before any start, and schedules the end once.
TEST_F(Forklift, ForksDownBeforeTheStartStillLeaveTheCargo) {
    MakePoint();
    tw.Step(1, kStep);
    MissionNode::StartNode(node);
    forklift->moveitem->SetTargetValue(ForkliftAI::kForksDown, true);
    tw.Step(1, kStep);
    EXPECT_EQ(Cargo()->transform()->parent(), slot->transform());
    ASSERT_TRUE(WaitFor([&] { return !node->isActive; }, 3));
    EXPECT_EQ(Cargo()->transform()->localPosition(), Vector3::zero());
}

}  // namespace
