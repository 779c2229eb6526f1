#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/Template.h"
#include "kits/vehicle/CarController.h"
#include "levels/freeride/FreeModeLevel.h"
#include "levels/nodes/CranOnItemNode.h"
#include "levels/nodes/GetBodyNode.h"
#include "levels/nodes/ParkCarOnItemNode.h"
#include "levels/nodes/UnlockBodyNode.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "vehicles/Velmora.h"
#include "vehicles/crane/CranControlAI.h"
#include "vehicles/forklift/ForkliftAI.h"
#include "levels/props/RandomItem.h"
#include "vehicles/tests/VehicleTestSupport.h"
#include "vehicles/trailers/ItemsShow.h"
#include "vehicles/trailers/Trailer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Stands in for the level's random prop: the item it made and its index.
class TestRandomItem : public engine::Script {
public:
    engine::Ref<GameObject> item;
    int itemNum = 0;
    static void Describe(engine::TypeBuilder<TestRandomItem>& t) {
        t.Base<engine::Script>();
        t.Field("item", &TestRandomItem::item);
        t.Field("itemNum", &TestRandomItem::itemNum);
    }
};

class BodyNodes : public vehicles_test::VehicleWorld {
protected:
    static constexpr double kStep = 1.0 / 50.0;

    void SetUp() override {
        engine::TypeRegistry::Global().Register<TestRandomItem>("BodyNodesTestRandomItem");
        GameObject* ruleObject = GameObject::Create("GameRule");
        ruleObject->AddComponent<InGameMission>();
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->ingameMission = ruleObject->GetComponent<InGameMission>();
        rule->SetEnabled(false);  // its own level flow is not under test
    }
    GameObject* Tractor(const Vector3& at, const char* key = "car6") {
        GameObject* v = MakeVehicle(key, at);
        rule->userCar = v->GetComponent<kits::CarController>();
        return v;
    }
    // Drives straight on to `z` and stops there (the footprint must cover the bay's centre).
    void DriveTo(GameObject* v, float z) {
        auto* body = v->GetComponent<engine::Rigidbody>();
        for (int i = 0; i < 3000; ++i) {
            float left = z - v->transform()->position().z;
            float speed = body->velocity().magnitude();
            bool near = left < 2.0f + speed * speed / 6.0f;
            input->SetAxis("Vertical", near ? 0.0f : 0.6f);
            input->SetAxis("Jump", near ? 1.0f : 0.0f);
            tw.Step(1, kStep);
            if (near && speed < 0.05f) break;
        }
        input->SetAxis("Vertical", 0);
    }
    template <class F>
    bool WaitFor(F done, double seconds) {
        for (double s = 0; s < seconds; s += kStep) {
            if (done()) return true;
            tw.Step(1, kStep);
        }
        return done();
    }

    CarParkGameRule* rule = nullptr;
};

// One of each: the tractor parks at the flatbed and it is hooked on; it parks under the scripted
// crane, which takes the wheel, swings the mission's item onto the flatbed and gives the wheel
// back; it parks in the drop-off bay and the flatbed is unhooked there. Each node completes.
TEST_F(BodyNodes, ATestSceneRunsOneOfEachNodeToItsEnd) {
    GameObject* level = engine::InstantiatePath("Level/Tests/BodyAndCraneNodes");
    ASSERT_NE(level, nullptr);
    auto* getBody = level->transform()->Find("Missions/GetBody")->gameObject()->GetComponent<GetBodyNode>();
    auto* craneLoad = level->transform()->Find("Missions/CraneLoad")->gameObject()->GetComponent<CranOnItemNode>();
    auto* dropOff = level->transform()->Find("Missions/DropOff")->gameObject()->GetComponent<UnlockBodyNode>();
    auto* crane = craneLoad->GetComponentInChildren<CranControlAI>(true);
    ASSERT_TRUE(getBody && craneLoad && dropOff && crane);
    auto* prop = GameObject::Create("Props")->AddComponent<TestRandomItem>();
    prop->item = GameObject::Create("Pallet");
    prop->itemNum = 2;
    crane->items = prop;

    GameObject* v = Tractor({0, 0.8f, 0});  // in the body's bay, the flatbed just behind
    auto* velmora = v->GetComponent<Velmora>();
    tw.StepSeconds(1, kStep);
    MissionNode::StartNode(getBody);
    GameObject* fou = engine::GameObject::Find("Fou");
    ASSERT_NE(fou, nullptr);
    EXPECT_EQ(fou->transform()->parent(), nullptr) << "the trailer leaves its template";

    ASSERT_TRUE(WaitFor([&] { return !getBody->isActive; }, 6)) << "the body was not hooked";
    EXPECT_EQ(velmora->nowConnetBody.get(), fou);
    EXPECT_TRUE(craneLoad->isActive);
    EXPECT_TRUE(craneLoad->parkArea->activeSelf());

    DriveTo(v, 45);
    ASSERT_TRUE(WaitFor([&] { return !rule->userCar->canControl; }, 6)) << "the crane never started";
    ASSERT_TRUE(WaitFor([&] { return !craneLoad->isActive; }, 15)) << "the crane mission never completed";
    EXPECT_TRUE(rule->userCar->canControl);
    auto* spots = fou->GetComponent<Trailer>()->itemsShow.get();
    EXPECT_EQ(prop->item->transform()->parent(), spots->transform());
    EXPECT_EQ(prop->item->transform()->localPosition(), spots->localPositions[2]);
    EXPECT_TRUE(dropOff->isActive);

    DriveTo(v, 90);
    ASSERT_TRUE(WaitFor([&] { return !dropOff->isActive; }, 6)) << "the body was not unhooked";
    EXPECT_EQ(dropOff->_connectBody.get(), fou);
    EXPECT_FALSE(velmora->nowConnetBody);
    EXPECT_TRUE(fou->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(fou->GetComponent<engine::Joint>()->connectedBody(), nullptr);
    for (MissionNode* node : std::initializer_list<MissionNode*>{getBody, craneLoad, dropOff})
        EXPECT_NE(node->gameObject()->name.find(MissionNode::kDoneSuffix), std::string::npos) << node->gameObject()->name;
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// A drop-off reached without a towed body does not complete: the bay measures again and the
// node waits for a vehicle that brings one.
TEST_F(BodyNodes, ADropOffWithoutABodyWaits) {
    GameObject* level = engine::InstantiatePath("Level/Tests/BodyAndCraneNodes");
    auto* dropOff = level->transform()->Find("Missions/DropOff")->gameObject()->GetComponent<UnlockBodyNode>();
    GameObject* v = Tractor({0, 0.8f, 90});
    tw.StepSeconds(1, kStep);
    MissionNode::StartNode(dropOff);
    int reports = 0;
    float before = 0;
    for (int i = 0; i < 400; ++i) {  // 8 s: the 2 s hold is measured afresh after each report
        tw.Step(1, kStep);
        reports += dropOff->parckAre->time < before;
        before = dropOff->parckAre->time;
    }
    EXPECT_TRUE(dropOff->isActive);
    EXPECT_GE(reports, 2);
    EXPECT_LE(reports, 4);
    (void)v;
}

// In free ride a drop-off under a parking spot hands the unhooked body to the spot and goes; the
// spot's next renewal clears the body away and parks its car there.
TEST_F(BodyNodes, AFreeRideDropOffLeavesItsBodyToItsParkingSpot) {
    GameObject* level = engine::InstantiatePath("Level/Tests/BodyAndCraneNodes");
    auto* dropOff = level->transform()->Find("Missions/DropOff")->gameObject()->GetComponent<UnlockBodyNode>();
    auto* spot = GameObject::Create("Spot")->AddComponent<FreeModeLevel>();
    spot->parkCar = engine::Template::Parse(R"({ "name": "ParkedHere" })", "ParkedHere");
    dropOff->transform()->SetParent(spot->transform(), true);
    rule->isFreeMode = true;
    GameObject* v = Tractor({0, 0.8f, 90});
    GameObject* body = GameObject::Create("Flatbed");
    body->AddComponent<engine::Rigidbody>();
    engine::Ref<GameObject> bodyRef(body);
    v->GetComponent<Velmora>()->nowConnetBody = body;
    tw.StepSeconds(1, kStep);
    MissionNode::StartNode(dropOff);
    engine::Ref<GameObject> dropOffObject(dropOff->gameObject());
    ASSERT_TRUE(WaitFor([&] { return !dropOffObject; }, 6)) << "the body was not unhooked";
    EXPECT_EQ(spot->hadUnlockItem.get(), body);

    spot->Renew();
    tw.Step(1, kStep);
    EXPECT_FALSE(bodyRef);
    ASSERT_EQ(spot->transform()->childCount(), 1);
    EXPECT_EQ(spot->transform()->GetChild(0)->gameObject()->name, "ParkedHere(Clone)");
}

// With "autoConnect" the body is hooked inside the node's own start.
TEST_F(BodyNodes, AutoConnectHooksAtTheStart) {
    GameObject* level = engine::InstantiatePath("Level/Tests/BodyAndCraneNodes");
    auto* getBody = level->transform()->Find("Missions/GetBody")->gameObject()->GetComponent<GetBodyNode>();
    GameObject* v = Tractor({0, 0.8f, 0});
    v->tag = "Player";
    tw.StepSeconds(1, kStep);
    getBody->autoConnect = true;
    MissionNode::StartNode(getBody);
    EXPECT_FALSE(getBody->isActive);
    EXPECT_EQ(v->GetComponent<Velmora>()->nowConnetBody.get(), engine::GameObject::Find("Fou"));
}

// The box truck parks at the loading bay: the wheel is taken, the forklift brings its cargo,
// and only once it is back at its start does the node give the wheel back and complete, with the
// cargo in the truck's own slot.
TEST_F(BodyNodes, AForkliftLoadsTheParkedTruckBeforeTheWheelComesBack) {
    GameObject* level = engine::InstantiatePath("Level/Tests/ForkliftNode");
    ASSERT_NE(level, nullptr);
    auto* loading = level->transform()->Find("Missions/Loading")->gameObject()->GetComponent<ParkCarOnItemNode>();
    ASSERT_TRUE(loading && loading->Npc);
    ForkliftAI* forklift = loading->Npc.get();
    GameObject* truck = Tractor({0, 0.8f, 0}, "car3");
    tw.StepSeconds(1, kStep);
    MissionNode::StartNode(loading);
    EXPECT_TRUE(loading->parkArea->activeSelf());
    Vector3 start = forklift->transform()->position();

    DriveTo(truck, 30);
    ASSERT_TRUE(WaitFor([&] { return !rule->userCar->canControl; }, 6)) << "the bay never started the forklift";
    bool lockedWhileLoading = true, moved = false;
    ASSERT_TRUE(WaitFor([&] {
        if (loading->isActive) lockedWhileLoading &= !rule->userCar->canControl;
        moved |= Vector3::Distance(forklift->transform()->position(), start) > 2;
        return !loading->isActive;
    }, 30)) << "the forklift never completed the node";
    EXPECT_TRUE(moved);
    EXPECT_TRUE(lockedWhileLoading) << "the wheel came back before the forklift had finished";
    EXPECT_TRUE(rule->userCar->canControl);
    EXPECT_FALSE(loading->parkArea->activeSelf());
    GameObject* cargo = forklift->randomItem->item.get();
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->transform()->parent(), truck->transform()->Find("ItemPosition"));
    EXPECT_EQ(cargo->transform()->localPosition(), Vector3::zero());
    EXPECT_LT(Vector3::Distance(forklift->transform()->position(), start), 0.05f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
