/*
 * Checks the limits and small helpers of the crane by setting up single components and calling
 * their methods directly, mostly without running physics. Box builds a limit box with six named
 * sides and a wall; DealCollider marks a side as touched, and the box then clamps the inputs
 * handed to it. The remaining cases cover the disc, the cord range, the operator figure and the
 * cargo skins, with frames stepped just where a result depends on time.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/CargoRandomSkin.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"
#include "vehicles/crane/CraneOperator.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::GameObject;
using engine::Vector2;

// Supplies the limit box and wall shared by several cases; a case that needs neither simply does
// not call Box.
class CraneLimits : public VehicleWorld {
protected:
    // A limit box whose sides are found by name, and a wall that each side can be made to touch.
    CraneLimitTriggerCombos* Box() {
        GameObject* root = GameObject::Create("Disc");
        auto* box = root->AddComponent<CraneLimitTriggerCombos>();
        // The sides are looked up by these object names, so they must exist under the root before
        // SearchChildLimitTrigger runs.
        for (const char* name : {"Forward", "Backward", "Left", "Right", "Up", "Down"}) {
            GameObject* side = GameObject::Create(name);
            side->transform()->SetParent(root->transform(), false);
            side->AddComponent<CraneLimitTrigger>();
        }
        box->SearchChildLimitTrigger();
        wall = GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
        return box;
    }
    // Null until Box is called, and replaced by a new wall on each call.
    engine::BoxCollider* wall = nullptr;
};

// Each touched side zeroes the inputs that would push further into it; both the front and the back
// keep the load inside (the back side stops a raising arm, the front a lowering one).
TEST_F(CraneLimits, TouchedSidesZeroTheInputsThatPushIntoThem) {
    // Both inputs are given with their expected result. Touching forward turns rotation (1, -1)
    // into (1, 0) and stretch (1, 1) into (0, 1). The second backward row moves away from the side
    // and passes unchanged, while up and down can clear both parts of the stretch.
    struct Case {
        const char* side;
        Vector2 rotation, rotationAfter, stretch, stretchAfter;
    } cases[] = {
        {"forward", {1, -1}, {1, 0}, {1, 1}, {0, 1}},
        {"backward", {1, 1}, {1, 0}, {-1, 1}, {0, 1}},
        {"backward", {1, -1}, {1, -1}, {1, 1}, {1, 1}},
        {"left", {-1, 1}, {0, 1}, {1, 1}, {1, 1}},
        {"right", {1, 1}, {0, 1}, {-1, -1}, {-1, -1}},
        {"up", {1, 1}, {1, 0}, {1, -1}, {0, 0}},
        {"down", {1, -1}, {1, 0}, {-1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // A new box for each row, so a side touched earlier cannot clamp the inputs of a later
        // one.
        CraneLimitTriggerCombos* box = Box();
        // The order has to match the names below, since the two arrays are read with the same
        // index.
        CraneLimitTrigger* sides[] = {box->forward.get(), box->backward.get(), box->left.get(),
                                      box->right.get(),   box->up.get(),       box->down.get()};
        const char* names[] = {"forward", "backward", "left", "right", "up", "down"};
        for (int i = 0; i < 6; ++i)
            if (std::string(names[i]) == c.side) sides[i]->DealCollider(wall, true);
        // Works on copies, because the clamp methods change their argument in place.
        Vector2 rotation = c.rotation, stretch = c.stretch;
        box->ClampBodyRotationInput(rotation);
        box->ClampStretchInput(stretch);
        EXPECT_EQ(rotation, c.rotationAfter);
        EXPECT_EQ(stretch, c.stretchAfter);
        // The flag reports a touched side even when, as in the second backward row, no input had
        // to be changed.
        EXPECT_TRUE(box->LimitFlag());
    }
}

TEST_F(CraneLimits, OnlySolidsOfOtherObjectsAndWaterCount) {
    CraneLimitTriggerCombos* box = Box();
    CraneLimitTrigger* side = box->down.get();
    auto* trigger = GameObject::Create("Zone")->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Set up like the zone above except for its name, so it is the name that lets this trigger
    // count as an obstacle.
    auto* water = GameObject::Create("RiverWater")->AddComponent<engine::BoxCollider>();
    water->SetIsTrigger(true);
    GameObject* own = GameObject::Create("OwnPart");
    own->transform()->SetParent(box->transform(), false);
    auto* ownCollider = own->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(side->TriggerCondition(nullptr, true));
    EXPECT_FALSE(side->TriggerCondition(trigger, true));
    EXPECT_TRUE(side->TriggerCondition(water, true));
    EXPECT_TRUE(side->TriggerCondition(wall, true));
    EXPECT_FALSE(side->TriggerCondition(ownCollider, true));
    // With false as the second argument a part of the crane itself is accepted, though with true
    // it is turned down. The answer depends on the flag as well as on the collider.
    EXPECT_TRUE(side->TriggerCondition(ownCollider, false));

    // A cargo picked up (now under the same top object) and a destroyed wall drop out at the
    // next count.
    auto* cargo = GameObject::Create("Cargo")->AddComponent<engine::BoxCollider>();
    side->DealCollider(cargo, true);
    side->DealCollider(wall, true);
    // Adding the same wall twice must count once: the cargo and the wall make 2.
    side->DealCollider(wall, true);
    EXPECT_EQ(side->hitCount(), 2);
    cargo->transform()->SetParent(box->transform(), true);
    engine::DestroyImmediate(wall->gameObject());
    // Neither collider was reported as leaving. The count itself drops the cargo, which now shares
    // the box's top object, and the wall, which no longer exists.
    EXPECT_EQ(side->hitCount(), 0);
}

TEST_F(CraneLimits, AReversedBoxIsLaidOutByItsRealSidesAndStaysReversed) {
    CraneLimitTriggerCombos* box = Box();
    // Remembered before the reversal, because afterwards the forward field refers to the object
    // named Backward.
    CraneLimitTrigger* realForward = box->forward.get();
    box->limitSize = {2, 1, 4};
    box->SetInverDiretion(true);
    EXPECT_EQ(box->forward.get(), box->FindLimitTrigger("Backward"));
    box->SetTriggerCombosSize();
    EXPECT_TRUE(box->inReverse);
    EXPECT_EQ(box->backward.get(), realForward);
    // Sides sit 0.1 beyond half the size: 4 / 2 + 0.1 = 2.1 along z and 2 / 2 + 0.1 = 1.1 along x.
    // The object named Forward stays at positive z even though the backward field now points to
    // it.
    EXPECT_FLOAT_EQ(realForward->transform()->localPosition().z, 2.1f);
    EXPECT_FLOAT_EQ(box->FindLimitTrigger("Right")->transform()->localPosition().x, 1.1f);
    box->GetTriggerCombosSize();
    // Reading the size back from the placed sides must return the 4 that was set, so the 0.1
    // margin is taken off again and the reversal does not upset it.
    EXPECT_FLOAT_EQ(box->limitSize.z, 4);
}

TEST_F(CraneLimits, ADiscTurnsTheShorterWayAndDropsCargoOnItsOwnBody) {
    // The result may leave the range 0 to 360 so that a plain move towards it takes the short way.
    // From 350 to 10 it is 370, 20 degrees onward instead of 340 back; from 10 to 350 it is -10.
    EXPECT_FLOAT_EQ(DiscControl::ShorterTarget(350, 10), 370);
    EXPECT_FLOAT_EQ(DiscControl::ShorterTarget(10, 350), -10);
    EXPECT_FLOAT_EQ(DiscControl::ShorterTarget(100, 150), 150);

    auto* disc = GameObject::Create("Disc")->AddComponent<DiscControl>();
    auto* cargo = GameObject::Create("Cargo")->AddComponent<CargoBox>();
    auto* body = cargo->gameObject()->AddComponent<engine::Rigidbody>();
    // A carried cargo does not fall while it is kinematic; unloading has to turn this off again.
    body->SetIsKinematic(true);
    cargo->transform()->SetParent(disc->transform());
    disc->currentCargo = cargo;
    disc->ForceUnLoad();
    // The cargo already has a body, so the unload must reuse it and not add a second one.
    EXPECT_EQ(cargo->gameObject()->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(cargo->transform()->parent(), nullptr);
    EXPECT_FALSE(disc->currentCargo);
    // Runs past the two seconds after which the dropped cargo loses its body.
    tw.StepSeconds(2.5, 0.02);
    EXPECT_EQ(cargo->GetComponent<engine::Rigidbody>(), nullptr) << "kept as written: the body goes after 2 s";
}

// A long cargo under a low arm would give a cord range that ends before it starts.
TEST_F(CraneLimits, TheCordsShortestLengthNeverPassesItsLongest) {
    MakeGround();
    GameObject* truck = MakeVehicle("car8");
    auto* crane = truck->GetComponent<CraneControl>();
    auto* cargo = GameObject::Create("Beam")->AddComponent<CargoBox>();
    cargo->cargoSize = {1, 1, 40};
    crane->disc->currentCargo = cargo;
    crane->hander->actionLimit = {0, 80};  // an arm that measures its lift upwards
    crane->hander->SetCurrentValue(60);
    // Called directly once cargo and arm are set, with no frame in between that could move the
    // arm.
    crane->CaculateCordLengthLimit();
    EXPECT_LT(crane->discCrodLimit.y, 36.0f);
    // x is the shortest cord length and y the longest. When the cargo asks for more than the arm
    // allows, the shortest is held at the longest, which leaves an empty range and not a reversed
    // one.
    EXPECT_FLOAT_EQ(crane->discCrodLimit.x, crane->discCrodLimit.y);
}

TEST_F(CraneLimits, TheOperatorNeverSwitchesItselfOff) {
    GameObject* figure = GameObject::Create("Operator");
    auto* op = figure->AddComponent<CraneOperator>();
    auto* crane = GameObject::Create("Crane")->AddComponent<CraneControl>();
    op->targetCrane = crane;
    op->craneOperatorAnimator = op;  // the animator on the operator's own object
    crane->canControl = true;
    tw.Step(3, 0.02);
    EXPECT_TRUE(figure->activeSelf());
    // Three frames with the same setting give a single warning, so it is not repeated each frame.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 1u);
    GameObject* idle = GameObject::Create("IdleFigure");
    op->craneOperatorAnimator = idle->AddComponent<engine::BoxCollider>();
    tw.Step(1, 0.02);
    // An animator on another object is switched off while the crane is under control; the refusal
    // above concerns the operator's own object.
    EXPECT_FALSE(idle->activeSelf());
}

TEST_F(CraneLimits, RandomSkinsAreEquallyLikelyAndNoMeshesLeaveTheMeshAlone) {
    // A fixed seed makes the draws repeat, so the counts below do not vary from run to run.
    engine::Random::InitState(7);
    GameObject* crate = GameObject::Create("Crate");
    auto* filter = crate->AddComponent<engine::MeshFilter>();
    crate->AddComponent<engine::MeshRenderer>();
    auto* skin = crate->AddComponent<CargoRandomSkin>();
    auto original = std::make_shared<engine::Mesh>();
    filter->sharedMesh = original;
    // With the mesh list still empty there is nothing to choose from, and the filter must keep the
    // mesh it had.
    skin->RandomCargoSkin();
    EXPECT_EQ(filter->sharedMesh, original);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3; ++i) skin->cargoMeshes.push_back(std::make_shared<engine::Mesh>());
    for (int i = 0; i < 3000; ++i) {
        skin->RandomCargoSkin();
        // Meshes are compared by pointer, and each match adds 1 to that mesh's count.
        for (int m = 0; m < 3; ++m) seen[m] += filter->sharedMesh == skin->cargoMeshes[m];
    }
    // 3000 draws over 3 meshes should give about 1000 each. The standard deviation is about 26, so
    // a margin of 100 leaves room for chance yet shows a clear bias, such as a last mesh that is
    // never drawn.
    for (int count : seen) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace vehicles_test
