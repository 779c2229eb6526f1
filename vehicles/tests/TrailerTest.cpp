#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Velmora.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/cab/TruckUi.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/tests/VehicleTestSupport.h"
#include "vehicles/trailers/ConnectBodyToTruck.h"
#include "vehicles/trailers/ItemsShow.h"
#include "vehicles/trailers/Trailer.h"

namespace vehicles_test {
namespace {

using engine::GameObject;
using engine::Vector3;

struct Hitch {
    const char* trailer;
    const char* vehicle;
};

class TrailerWorld : public VehicleWorld {
protected:
    static constexpr double kStep = 1.0 / 50.0;

    // The shipped trailer template waiting with its kingpin `gap` metres behind the vehicle's
    // coupling point, and the hitch beside its bay.
    GameObject* WaitingTrailer(const std::string& name, GameObject* vehicle, float gap = 0.4f) {
        engine::RegisterSerializeTypes();
        Vector3 connect = vehicle->transform()->Find("Connect")->position();
        GameObject* t = engine::InstantiatePath("Trailer/" + name);
        if (!t) return nullptr;
        t->transform()->SetPosition(connect + Vector3(0, 0.05f, -gap));
        t->GetComponent<Trailer>()->SaveData();
        hitch = GameObject::Create("HitchBay")->AddComponent<ConnectBodyToTruck>();
        hitch->body = t;
        return t;
    }
    float Yaw(GameObject* o) const { return o->transform()->eulerAngles().y; }
    static float HitchAngle(GameObject* a, GameObject* b) {
        return std::fabs(engine::Mathf::DeltaAngle(a->transform()->eulerAngles().y, b->transform()->eulerAngles().y));
    }

    ConnectBodyToTruck* hitch = nullptr;
};

class TrailerHitch : public TrailerWorld, public ::testing::WithParamInterface<Hitch> {};

// On real physics: the trailer hooks on, follows the towing vehicle through a right-angle turn and
// back up a straight line without the hitch pulling apart or the trailer shaking, and its lamps
// follow the tractor's every frame; unhooked it stays where it was left.
TEST_P(TrailerHitch, FollowsThroughATurnAndAReverseAndUnhitches) {
    MakeGround();
    GameObject* v = MakeVehicle(GetParam().vehicle);
    ASSERT_NE(v, nullptr);
    tw.StepSeconds(1.5, kStep);  // settle on the springs
    GameObject* t = WaitingTrailer(GetParam().trailer, v);
    ASSERT_NE(t, nullptr);
    tw.StepSeconds(1, kStep);  // the trailer waits kinematic and leaves its template
    auto* trailer = t->GetComponent<Trailer>();
    auto* trailerBody = t->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(trailerBody->isKinematic());

    v->transform()->SetRotation(engine::Quaternion::Euler(0, 7, 0));  // parked a little askew
    hitch->ParkOK(v->transform()->Find("ParkCube")->gameObject());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(v), Yaw(t)), 0.0f, 0.01f);
    EXPECT_EQ(v->GetComponent<Velmora>()->nowConnetBody.get(), t);
    EXPECT_FALSE(trailerBody->isKinematic());
    EXPECT_EQ(t->GetComponent<engine::Joint>()->connectedBody(), v->GetComponent<engine::Rigidbody>());

    engine::Transform* connect = v->transform()->Find("Connect");
    auto* cab = v->GetComponent<CarMachineCtrl>();
    float worstGap = 0, worstSpin = 0, lowestUp = 1, worstAngle = 0;
    int lampMismatches = 0, brakeFrames = 0, reverseFrames = 0;
    bool hooked = true;
    auto run = [&](double seconds, float vertical, float horizontal, float brake = 0) {
        input->SetAxis("Vertical", vertical);
        input->SetAxis("Jump", brake);
        input->SetAxis("Horizontal", horizontal);
        for (double s = 0; s < seconds; s += kStep) {
            tw.Step(1, kStep);
            if (!hooked) continue;
            worstGap = std::max(worstGap, (t->transform()->position() - connect->position()).magnitude());
            worstSpin = std::max(worstSpin, trailerBody->angularVelocity().magnitude());
            lowestUp = std::min(lowestUp, t->transform()->up().y);
            worstAngle = std::max(worstAngle, HitchAngle(v, t));
            bool same = trailer->leftBackLight->activeSelf() == cab->leftBackLight->activeSelf() &&
                        trailer->rightBackLight->activeSelf() == cab->rightBackLight->activeSelf() &&
                        trailer->backRunLight->activeSelf() == cab->backRunLight->activeSelf() &&
                        trailer->breakLight->activeSelf() == cab->breakLight->activeSelf();
            lampMismatches += !same;
            brakeFrames += trailer->breakLight->activeSelf();
            reverseFrames += trailer->backRunLight->activeSelf();
        }
    };

    tw.StepSeconds(1, kStep);  // the trailer settles onto its wheels
    float startYaw = Yaw(v);
    run(4, 1, 0);
    double turnStart = engine::Time::time;
    for (int i = 0; i < 1500 && std::fabs(engine::Mathf::DeltaAngle(startYaw, Yaw(v))) < 90; ++i) run(kStep, 0.6f, 1);
    EXPECT_GE(std::fabs(engine::Mathf::DeltaAngle(startYaw, Yaw(v))), 90.0f) << "the turn never finished";
    double turnTime = engine::Time::time - turnStart;
    run(4, 0.6f, 0);      // straighten out behind the tractor
    run(3, 0, 0, 1);  // brake to a stop
    cab->ui->carRunDir->AxisMultiplier = -1;  // the HUD's gear selector in R
    Vector3 reverseFrom = t->transform()->position();
    run(5, -0.6f, 0);
    cab->ui->carRunDir->AxisMultiplier = 1;
    run(2, 0, 0, 1);
    // Backing a trailer up a straight line drifts off it, as it does on a real road; the joint's
    // stops keep it from folding into the tractor.
    EXPECT_GT((t->transform()->position() - reverseFrom).magnitude(), 3.0f) << "the trailer was not pushed back";

    EXPECT_LT(worstGap, 0.2f) << "the hitch pulled apart";
    EXPECT_LT(worstSpin, 1.5f) << "the trailer shook";
    EXPECT_GT(lowestUp, 0.95f) << "the trailer tipped";
    EXPECT_LT(worstAngle, 75.0f) << "jack-knifed";
    EXPECT_EQ(lampMismatches, 0);
    EXPECT_GT(brakeFrames, 0);
    EXPECT_GT(reverseFrames, 0);

    // Unhooked as the drop-off node does it: the trailer stays put while the tractor leaves.
    t->GetComponent<engine::Joint>()->SetConnectedBody(nullptr);
    trailerBody->SetIsKinematic(true);
    trailer->TrackLightState(nullptr, nullptr, nullptr, nullptr);
    v->GetComponent<Velmora>()->nowConnetBody = nullptr;
    hooked = false;
    Vector3 leftAt = t->transform()->position();
    run(5, 1, 0);
    EXPECT_LT((t->transform()->position() - leftAt).magnitude(), 0.01f);
    EXPECT_GT((v->transform()->position() - leftAt).magnitude(), 8.0f);
    EXPECT_FALSE(trailer->breakLight->activeSelf());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    std::printf("%s on %s: 90 degrees in %.1f s, widest gap %.3f m, fastest spin %.2f rad/s, widest angle %.0f\n",
                GetParam().trailer, GetParam().vehicle, turnTime, worstGap, worstSpin, worstAngle);
}

INSTANTIATE_TEST_SUITE_P(ShippedTrailers, TrailerHitch,
                         ::testing::Values(Hitch{"BoxTrailer", "car6"}, Hitch{"Flatbed", "car6"},
                                           Hitch{"Tanker", "car6"}, Hitch{"BoxTrailer", "car3"},
                                           Hitch{"Flatbed", "car8"}),
                         [](const auto& info) { return std::string(info.param.trailer) + "_" + info.param.vehicle; });

// Each missing part is logged and nothing moves: no body, no joint, a vehicle without
// "Connect" or without Velmora.
TEST_F(TrailerWorld, AHitchWithAMissingPartIsLoggedAndSkipped) {
    struct Case {
        const char* what;
        void (*breakIt)(GameObject* vehicle, GameObject* trailer, ConnectBodyToTruck* hitch);
    };
    const Case cases[] = {
        {"no body", [](GameObject*, GameObject*, ConnectBodyToTruck* h) { h->body = nullptr; }},
        {"no joint", [](GameObject*, GameObject* t, ConnectBodyToTruck*) {
             engine::DestroyImmediate(t->GetComponent<engine::Joint>());
         }},
        {"no Connect", [](GameObject* v, GameObject*, ConnectBodyToTruck*) {
             v->transform()->Find("Connect")->gameObject()->name = "Elsewhere";
         }},
        {"no Velmora", [](GameObject* v, GameObject*, ConnectBodyToTruck*) {
             engine::DestroyImmediate(v->GetComponent<Velmora>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* v = MakeVehicle("car6");
        GameObject* t = WaitingTrailer("BoxTrailer", v);
        tw.Step(1, kStep);
        Vector3 at = t->transform()->position();
        c.breakIt(v, t, hitch);
        size_t errors = tw.log().Count(engine::LogLevel::Error);
        hitch->ParkOK(v->transform()->Find("ParkCube")->gameObject());
        EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), errors + 1);
        EXPECT_EQ((t->transform()->position() - at).magnitude(), 0.0f);
        EXPECT_TRUE(t->GetComponent<engine::Rigidbody>()->isKinematic());
        engine::DestroyImmediate(v);
        engine::DestroyImmediate(t);
    }
}

// A lamp is lit exactly when its source is switched on itself, even under a switched-off parent;
// a missing source is off.
TEST_F(TrailerWorld, LampsFollowTheirSourcesOwnFlags) {
    GameObject* v = MakeVehicle("car6");
    GameObject* t = WaitingTrailer("BoxTrailer", v);
    tw.Step(1, kStep);
    auto* trailer = t->GetComponent<Trailer>();
    GameObject* parent = GameObject::Create("off");
    parent->SetActive(false);
    GameObject* lit = GameObject::Create("lit");
    lit->transform()->SetParent(parent->transform());
    GameObject* dark = GameObject::Create("dark");
    dark->SetActive(false);
    trailer->TrackLightState(lit, dark, nullptr, lit);
    EXPECT_TRUE(trailer->leftBackLight->activeSelf());
    EXPECT_FALSE(trailer->rightBackLight->activeSelf());
    EXPECT_FALSE(trailer->backRunLight->activeSelf());
    EXPECT_TRUE(trailer->breakLight->activeSelf());
    trailer->TrackLightState(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(trailer->leftBackLight->activeSelf());
    EXPECT_FALSE(trailer->breakLight->activeSelf());
}

// The flatbed shows a crane's item on its spot and drops the item's own mesh; a spot it does not
// have is refused with a log line.
TEST_F(TrailerWorld, TheFlatbedShowsCargoOnItsSpots) {
    GameObject* v = MakeVehicle("car6");
    GameObject* t = WaitingTrailer("Flatbed", v);
    tw.Step(1, kStep);
    auto* trailer = t->GetComponent<Trailer>();
    ASSERT_TRUE(trailer->itemsShow);
    GameObject* crate = GameObject::Create("crate");
    crate->AddComponent<engine::MeshFilter>();
    crate->AddComponent<engine::MeshRenderer>();
    trailer->setItemPosition(1, crate->transform());
    tw.Step(1, kStep);
    EXPECT_EQ(crate->transform()->parent(), trailer->itemsShow->transform());
    EXPECT_EQ(crate->transform()->localPosition(), trailer->itemsShow->localPositions[1]);
    EXPECT_EQ(crate->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(crate->GetComponent<engine::MeshFilter>(), nullptr);

    GameObject* other = GameObject::Create("other");
    trailer->setItemPosition(7, other->transform());
    EXPECT_EQ(other->transform()->parent(), nullptr);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace vehicles_test
