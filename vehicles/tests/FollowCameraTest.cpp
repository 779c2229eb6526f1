#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/serialize/Template.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/touch/TouchInput.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/OverrideOmbraCamera.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/camera/SmoothFollowCarBack.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::GameObject;
using engine::Vector3;

std::shared_ptr<SmoothFollowData> Preset(const std::string& name, float distance = 10) {
    auto p = std::make_shared<SmoothFollowData>();
    p->name = name;
    p->distance = distance;
    return p;
}

// A rig (with AnchorPoint and its camera) following a bare target transform.
class Rig : public VehicleWorld {
protected:
    Rig() {
        GameObject* g = GameObject::Create("FollowCamera");
        g->SetActive(false);
        rig = g->AddComponent<SmoothFollow>();
        GameObject* anchor = GameObject::Create("AnchorPoint");
        anchor->transform()->SetParent(g->transform(), false);
        camera = GameObject::Create("Camera");
        camera->transform()->SetParent(anchor->transform(), false);
        camera->AddComponent<engine::Camera>();
        target = GameObject::Create("Vehicle")->transform();
        rig->target = target;
        rig->cameraList = {Preset("Camera1", 8), Preset("Camera2", 12), Preset("Camera1", 20), Preset("CarBack", 6)};
    }
    void Start(const char* preset = "Camera1") {
        rig->gameObject()->SetActive(true);
        tw.Step(1, 1.0 / 60);  // started without a preset
        rig->ChangeCameraByName(preset, false);
    }
    SmoothFollow* rig = nullptr;
    GameObject* camera = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(Rig, TheActivePresetIsACopyUntilAnOverrideMakesItTheListEntry) {
    Start("Camera1");
    ASSERT_TRUE(rig->nowFollowData);
    EXPECT_EQ(rig->nowFollowData->distance, 8);  // the first of two "Camera1" presets
    EXPECT_NE(rig->nowFollowData, rig->cameraList[0]);
    EXPECT_TRUE(tw.log().Contains("changetoCamera1"));

    // A copy: a showcase turn moves the active view only.
    rig->nowFollowData->useLineRotate = true;
    rig->nowFollowData->rotateSpeed = {0, 10, 0};
    tw.Step(30, 1.0 / 60);
    EXPECT_NEAR(rig->nowFollowData->angleOffset.y, 5.0f, 0.01f);
    EXPECT_EQ(rig->cameraList[0]->angleOffset.y, 0.0f);

    // An override of the active name: the view now is the list entry itself.
    SmoothFollowData vehicleView = *Preset("Camera1", 15);
    vehicleView.useLineRotate = true;
    vehicleView.rotateSpeed = {0, 10, 0};
    rig->OverrideCamera(vehicleView);
    EXPECT_TRUE(tw.log().Contains("Override:Camera1"));
    EXPECT_EQ(rig->nowFollowData, rig->cameraList[0]);
    EXPECT_EQ(rig->cameraList[2]->distance, 20);  // only the first of the name
    tw.Step(30, 1.0 / 60);
    EXPECT_NEAR(rig->cameraList[0]->angleOffset.y, 5.0f, 0.01f);

    // Overriding a name that is not there changes and says nothing.
    tw.log().Clear();
    rig->OverrideCamera(*Preset("Nowhere"));
    EXPECT_EQ(rig->cameraList.size(), 4u);
    EXPECT_FALSE(tw.log().Contains("Override"));

    // Freshening a name hands every entry the very record; the active view stays.
    auto shared = Preset("Camera1", 30);
    auto before = rig->nowFollowData;
    rig->FreashCameraData("Camera1", shared);
    EXPECT_EQ(rig->cameraList[0], shared);
    EXPECT_EQ(rig->cameraList[2], shared);
    EXPECT_EQ(rig->nowFollowData, before);

    // An unknown name keeps the view and says so.
    rig->ChangeCameraByName("Nowhere", true);
    EXPECT_TRUE(tw.log().Contains("没有这个名字的摄像头."));
    EXPECT_EQ(rig->nowFollowData, before);
}

TEST_F(Rig, ACutPlacesTheCameraAtOnceAndAGlideGetsThere) {
    target->SetPosition({5, 0, 5});
    target->SetEulerAngles({0, 90, 0});
    Start("Camera1");
    auto* anchor = rig->transform()->Find("AnchorPoint");
    EXPECT_NEAR((rig->transform()->position() - Vector3(5, 0, 5)).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(rig->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(anchor->localPosition().z, -8.0f, 1e-4f);
    // The camera sits 8 behind the vehicle, which faces +x.
    EXPECT_NEAR(camera->transform()->position().x, -3.0f, 1e-3f);

    rig->ChangeCameraByName("Camera2", true);
    tw.Step(1, 1.0 / 60);
    EXPECT_GT(anchor->localPosition().z, -12.0f);  // gliding out
    tw.StepSeconds(3, 1.0 / 60);
    EXPECT_NEAR(anchor->localPosition().z, -12.0f, 0.01f);
}

TEST_F(Rig, AnAxisWithoutDampingKeepsTheOffsetHeading) {
    auto fixed = Preset("Map");
    fixed->rotationVec3Damping = {1, 0, 1};
    fixed->angleOffset = {30, 45, 0};
    rig->cameraList.push_back(fixed);
    Start("Map");
    target->SetEulerAngles({0, 120, 0});
    tw.StepSeconds(5, 1.0 / 60);
    EXPECT_NEAR(rig->transform()->eulerAngles().y, 45.0f, 0.05f);  // not the target's 120
    EXPECT_NEAR(rig->transform()->eulerAngles().x, 30.0f, 0.05f);
}

TEST_F(Rig, AWallBetweenPullsTheCameraInAndItGoesBackOut) {
    auto view = Preset("Walled", 10);
    view->isDetectWall = true;
    view->cullLayer = engine::LayerMask(~0u);
    rig->cameraList.push_back(view);
    Start("Walled");
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, -4});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    tw.StepSeconds(2, 1.0 / 60);
    EXPECT_NEAR(rig->nowFollowData->distance, 3.5f, 0.05f);  // the wall's near face
    engine::Destroy(wall);
    tw.StepSeconds(2, 1.0 / 60);
    EXPECT_EQ(rig->nowFollowData->distance, 10.0f);
}

TEST_F(Rig, AShakeRunsOnceAtATimeOnlyInPresetsThatAllowIt) {
    Start("Camera1");
    rig->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_FALSE(rig->isShaking);  // this preset has no shakes

    rig->nowFollowData->useShake = true;
    const float strength = 0.4f;
    rig->ShakeCamera(0.5f, strength, 50, 90, false);
    EXPECT_TRUE(rig->isShaking);
    EXPECT_TRUE(tw.log().Contains("Shake"));
    // The camera moves, and never further from its place than the shake's strength.
    float furthest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        tw.Step(1, 1.0 / 60);
        float offset = camera->transform()->localPosition().magnitude();
        EXPECT_LE(offset, strength + 1e-4f) << "frame " << frame;
        furthest = std::max(furthest, offset);
    }
    EXPECT_GT(furthest, strength * 0.25f);
    tw.log().Clear();
    rig->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_FALSE(tw.log().Contains("Shake"));  // dropped while one runs

    tw.StepSeconds(0.6, 1.0 / 60);
    EXPECT_FALSE(rig->isShaking);
    EXPECT_EQ(camera->transform()->localPosition(), Vector3::zero());
}

// Position damping lags the rig behind the target per axis of the target's frame; an axis
// without damping follows at once.
TEST_F(Rig, PositionDampingLagsEachAxisByItsOwnRate) {
    auto lagging = Preset("Lagging");
    lagging->usePositionDamping = true;
    lagging->positionDamping = {2, 0, 4};
    rig->cameraList.push_back(lagging);
    Start("Lagging");
    target->SetPosition({3, 2, 6});
    tw.Step(1, 1.0 / 60);
    Vector3 behind = target->InverseTransformPoint(rig->transform()->position());
    EXPECT_NEAR(behind.x, -3.0f * (1 - 2.0f / 60), 1e-3f);
    EXPECT_NEAR(behind.y, 0.0f, 1e-4f);
    EXPECT_NEAR(behind.z, -6.0f * (1 - 4.0f / 60), 1e-3f);
    tw.StepSeconds(4, 1.0 / 60);
    EXPECT_NEAR((rig->transform()->position() - target->position()).magnitude(), 0.0f, 0.01f);
}

// Rising or falling, the view pitches by jumpRotateValue per m/s of climb, held between its
// limits; a preset without the effect stays level.
TEST_F(Rig, AClimbingTargetPitchesTheViewWithinItsLimits) {
    struct Case {
        bool on;
        float climb;  // m/s
        float pitch;  // degrees
    };
    auto jumpy = Preset("Jumpy");
    jumpy->useJumpRoateEffect = true;
    jumpy->jumpRotateValue = 2;
    jumpy->jumpMinAngle = -10;
    jumpy->jumpMaxAngle = 15;
    rig->cameraList.push_back(jumpy);
    Start("Jumpy");
    for (Case c : {Case{true, 5, 10}, Case{true, 20, 15}, Case{true, -20, -10}, Case{false, 20, 0}}) {
        SCOPED_TRACE(c.climb);
        rig->nowFollowData->useJumpRoateEffect = c.on;
        for (int frame = 0; frame < 180; ++frame) {
            target->SetPosition(target->position() + Vector3(0, c.climb / 60.0f, 0));
            tw.Step(1, 1.0 / 60);
        }
        EXPECT_NEAR(rig->jumpangleOffset, c.pitch, 0.05f);
        float pitch = rig->transform()->eulerAngles().x;
        EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, c.pitch, 0.2f);
    }
}

// A new target waits for the next preset change; a change now tells the listeners at once.
TEST_F(Rig, ATargetChangeNowIsToldAndOneAtTheNextViewWaitsForIt) {
    Start("Camera1");
    std::vector<std::string> told;
    rig->OnChangeTarget.Add([&](engine::Transform* t, std::shared_ptr<SmoothFollowData> preset) {
        told.push_back(t->gameObject()->name + "@" + preset->name);
    });
    std::vector<std::string> views;
    rig->OnChangeCamera.Add([&](engine::Transform* t, std::shared_ptr<SmoothFollowData> preset) {
        views.push_back(t->gameObject()->name + "@" + preset->name);
    });
    engine::Transform* trailer = GameObject::Create("Trailer")->transform();
    engine::Transform* crane = GameObject::Create("Crane")->transform();
    rig->ChangeTargetNow(trailer);
    EXPECT_EQ(rig->target.get(), trailer);
    EXPECT_EQ(told, std::vector<std::string>{"Trailer@Camera1"});

    rig->ChangeTargetAtNext(crane);
    tw.Step(10, 1.0 / 60);
    EXPECT_EQ(rig->target.get(), trailer);
    rig->ChangeCameraByName("Camera2", false);
    EXPECT_EQ(rig->target.get(), crane);
    EXPECT_FALSE(rig->nextTarget);
    EXPECT_EQ(views, std::vector<std::string>{"Crane@Camera2"});
    EXPECT_EQ(told.size(), 1u);  // the handover at the view change is not a target change call
}

// The rig steps in the phase its update type names: each frame, or with each physics step only.
TEST_F(Rig, TheUpdateTypePicksThePhaseTheRigStepsIn) {
    struct Case {
        SmoothFollowUpdateType type;
        int minMoves, maxMoves;  // of 8 frames of 5 ms with a 20 ms physics step
    };
    Start("Camera1");
    for (Case c : {Case{SmoothFollowUpdateType::Update, 8, 8}, Case{SmoothFollowUpdateType::LateUpdate, 8, 8},
                   Case{SmoothFollowUpdateType::FixedUpdate, 1, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        rig->updateType = c.type;
        int moves = 0;
        for (int frame = 0; frame < 8; ++frame) {
            target->SetPosition(target->position() + Vector3(1, 0, 0));
            tw.Step(1, 0.005);
            moves += (rig->transform()->position() - target->position()).magnitude() < 1e-4f;
        }
        EXPECT_GE(moves, c.minMoves);
        EXPECT_LE(moves, c.maxMoves);
    }
}

TEST_F(VehicleWorld, PresetsReadFromATemplateAndACloneGetsItsOwn) {
    auto source = engine::Template::FromJson(engine::Json::parse(R"({
      "name": "FollowCamera",
      "components": [ { "type": "SmoothFollow", "updateType": "FixedUpdate",
        "cameraList": [ { "name": "Camera1", "distance": 9, "rotationVec3Damping": [2, 3, 0], "cullLayer": ["Default"] },
                        { "name": "CarBack", "motionType": "AxleSingleLerpMode", "useShake": true } ] } ],
      "children": [ { "name": "AnchorPoint" } ] })"), "rig");
    GameObject* made = engine::Instantiate(source);
    auto* rig = made->GetComponent<SmoothFollow>();
    ASSERT_EQ(rig->cameraList.size(), 2u);
    EXPECT_EQ(rig->updateType, SmoothFollowUpdateType::FixedUpdate);
    EXPECT_EQ(rig->cameraList[0]->distance, 9);
    EXPECT_EQ(rig->cameraList[0]->rotationVec3Damping, Vector3(2, 3, 0));
    EXPECT_EQ(rig->cameraList[0]->cullLayer.value, 1u);
    EXPECT_EQ(rig->cameraList[1]->motionType, CameraMotionType::AxleSingleLerpMode);
    EXPECT_TRUE(rig->cameraList[1]->useShake);
    EXPECT_EQ(rig->cameraList[1]->distance, 10);  // the default

    auto* copy = engine::Instantiate(made)->GetComponent<SmoothFollow>();
    ASSERT_EQ(copy->cameraList.size(), 2u);
    EXPECT_NE(copy->cameraList[0], rig->cameraList[0]);  // presets are not shared between rigs
    EXPECT_EQ(copy->cameraList[0]->distance, 9);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// The back view follows the target's own forward speed, measured from its movement.
class BackView : public Rig {
protected:
    static constexpr double kDt = 0.25;  // exact in floats, so 5 units a second is exactly 5
    BackView() {
        back = rig->gameObject()->AddComponent<SmoothFollowCarBack>();
        back->useCameraList = {"Camera1"};
        deal = rig->gameObject()->AddComponent<CarBackCameraDeal>();
    }
    void Drive(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            target->SetPosition(target->position() + target->forward() * (speed * static_cast<float>(kDt)));
            tw.Step(1, kDt);
        }
    }
    std::string View() const { return rig->nowFollowData ? rig->nowFollowData->name : ""; }
    SmoothFollowCarBack* back = nullptr;
    CarBackCameraDeal* deal = nullptr;
};

TEST_F(BackView, ReversingSwitchesToTheBackViewAndDrivingOnSwitchesBack) {
    Start("Camera1");
    tw.Step(1, kDt);
    struct Step {
        float speed;
        const char* view;
    };
    for (const Step& s : std::vector<Step>{{-1.5f, "Camera1"},
                                           {-2.0f, "Camera1"},  // not below -2
                                           {-2.5f, "CarBack"},
                                           {3.0f, "CarBack"},
                                           {5.0f, "CarBack"},  // exactly 5 is not above it
                                           {5.5f, "Camera1"}}) {
        Drive(s.speed, 3);
        EXPECT_EQ(View(), s.view) << "at " << s.speed;
    }
}

TEST_F(BackView, OnlyListedViewsHandOverAndTheBackViewTiltsNearABay) {
    Start("Camera2");  // not in useCameraList
    tw.Step(1, kDt);
    Drive(-4, 3);
    EXPECT_EQ(View(), "Camera2");

    // Cut into the back view from an unlisted view: it goes back by itself.
    rig->ChangeCameraByName("CarBack", false);
    tw.Step(2, kDt);
    EXPECT_EQ(View(), "Camera2");

    // The 45-degree tilt applies to the back view only, and comes off again.
    rig->ChangeCameraByName("Camera1", false);
    Drive(-4, 3);
    ASSERT_EQ(View(), "CarBack");
    deal->useAngel = true;
    tw.Step(1, kDt);
    EXPECT_EQ(rig->nowFollowData->angleOffset.y, -45.0f);
    deal->useAngel = false;
    tw.Step(1, kDt);
    EXPECT_EQ(rig->nowFollowData->angleOffset.y, 0.0f);
}

TEST_F(BackView, StartingInTheBackViewItStaysThereQuietlyUntilAnotherViewIsChosen) {
    Start("CarBack");  // as a level starts: the fourth camera button's view
    tw.Step(1, kDt);
    tw.log().Clear();
    Drive(8, 20);
    EXPECT_EQ(View(), "CarBack");
    EXPECT_FALSE(tw.log().Contains("没有这个名字的摄像头.")) << "no look-up by an empty name";
    rig->ChangeCameraByName("Camera1", true);
    Drive(-4, 3);
    Drive(8, 3);
    EXPECT_EQ(View(), "Camera1");
}

TEST_F(BackView, AVehicleFacingBackwardsReversesWhenItMovesAlongTheWorldForward) {
    target->SetEulerAngles({0, 180, 0});
    Start("Camera1");
    tw.Step(1, kDt);
    for (int i = 0; i < 3; ++i) {
        target->SetPosition(target->position() + Vector3(0, 0, 1));  // 4 units a second along world +z
        tw.Step(1, kDt);
    }
    EXPECT_EQ(View(), "CarBack");
}

TEST_F(Rig, AFadedChangeCutsAtFullBlack) {
    Start("Camera1");
    rig->ChangeCameraByNameWithFade("Camera2", 0.5f, 0.5f);
    tw.StepSeconds(0.3, 1.0 / 60);
    EXPECT_EQ(rig->nowFollowData->name, "Camera1");  // still fading out
    tw.StepSeconds(0.3, 1.0 / 60);
    EXPECT_EQ(rig->nowFollowData->name, "Camera2");
    EXPECT_NEAR(rig->transform()->Find("AnchorPoint")->localPosition().z, -12.0f, 1e-4f);  // a cut, not a glide
    EXPECT_NE(rig->nowFollowData, rig->cameraList[1]);
}

TEST_F(Rig, AVehicleHandsTheRigItsOwnFraming) {
    Start("Camera1");
    auto* own = target->gameObject()->AddComponent<OverrideOmbraCamera>();
    own->cameraName = "CarBack";
    own->cameraData = *Preset("CarBack", 4);
    own->OverrideTargetData(rig);
    EXPECT_EQ(rig->ReturnCamera("CarBack")->distance, 4);

    own->ReadNowCameraData();
    EXPECT_EQ(own->cameraName, "Camera1");
    EXPECT_EQ(own->cameraData.distance, 8);
}

// ---- garage orbit camera ----

class OrbitCamera : public VehicleWorld {
protected:
    void SetUp() override {
        width_ = engine::Screen::width;
        tx = std::make_shared<kits::VirtualAxis>("TX");
        ty = std::make_shared<kits::VirtualAxis>("TY");
        kits::TouchInput::RegisterVirtualAxis(tx);
        kits::TouchInput::RegisterVirtualAxis(ty);
    }
    void TearDown() override { engine::Screen::width = width_; }
    CameraTouchCtrl* Make(Vector3 start) {
        GameObject* g = GameObject::Create("GarageCamera");
        g->SetActive(false);
        auto* orbit = g->AddComponent<CameraTouchCtrl>();
        orbit->angle = start;
        g->SetActive(true);
        tw.Step(1, 1.0 / 60);
        return orbit;
    }
    std::shared_ptr<kits::VirtualAxis> tx, ty;
    int width_ = 0;
};

TEST_F(OrbitCamera, PitchStaysBetweenTwoAndEightyNineAndTheViewDrifts) {
    const Vector3 start{30, 0, 0};
    CameraTouchCtrl* orbit = Make(start);
    ty->value = -1000;  // swiping down hard: pitch up
    tw.StepSeconds(1, 1.0 / 60);
    EXPECT_FLOAT_EQ(orbit->angle.x, 89.0f);
    ty->value = 1000;
    tw.StepSeconds(1, 1.0 / 60);
    EXPECT_FLOAT_EQ(orbit->angle.x, 2.0f);
    ty->value = 0;
    float y = orbit->angle.y;
    tw.StepSeconds(2, 1.0 / 60);
    EXPECT_NEAR(orbit->angle.y, y - 6.0f, 0.01f);  // 3 degrees a second on its own

    kits::NotificationCenter::DefaultCenter().PostNotification(nullptr, "ResetCamera");
    EXPECT_EQ(orbit->angle, start);
    EXPECT_EQ(orbit->nowAngle, start);
}

TEST_F(OrbitCamera, SwipeSpeedFollowsTheScreenWidthAndAZeroWidthIsSafe) {
    struct Case {
        int width;
        float speed;
        bool logged;
    };
    for (const Case& c : std::vector<Case>{{1280, 0.5f, false}, {640, 1.0f, false}, {0, 0.5f, true}}) {
        engine::Screen::width = c.width;
        tw.log().Clear();
        CameraTouchCtrl* orbit = Make({30, 0, 0});
        EXPECT_FLOAT_EQ(orbit->speed, c.speed) << c.width;
        EXPECT_EQ(tw.log().Contains(engine::LogLevel::Warning, "screen width"), c.logged);
        engine::Destroy(orbit->gameObject());
    }
}

}  // namespace
}  // namespace vehicles_test
