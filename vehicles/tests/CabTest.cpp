/*
 * Drives a whole bus through its cab controls and checks what the player would see and hear, and
 * what a level's mission counts. The fixture switches the car controller off and registers its own
 * input axes, so a test writes speed, engine state and axis values directly, steps fixed frames
 * and then reads lamps, needles, icons and sounds. Tests that need a level call StartLevel; the
 * others rely on none running. The last test uses the plain world, with no bus, for lamps that
 * listen to another input registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/touch/TouchInput.h"
#include "kits/vehicle/CarController.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "ui/TwoStateButton.h"
#include "levels/rule/LevelRuleLink.h"
#include "vehicles/controls/CarControlUI.h"
#include "vehicles/cab/CarLightsCtrl.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/cab/TruckUi.h"
#include "vehicles/tests/VehicleTestSupport.h"

namespace vehicles_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Waits are counted in these frames: 30 are half a second and 60 a whole one.
constexpr double kFrame = 1.0 / 60.0;
// Alpha 0 makes this white invisible, while the resting colour below is the same white fully
// opaque.
constexpr Color kOff{1, 1, 1, 0};
constexpr Color kRest{1, 1, 1, 1};
constexpr Color kLit{0, 1, 0, 1};

// The rule keeps its rig as the rig's object or as the rig itself.
template <class R>
void HoldRig(engine::Ref<R>& slot, SmoothFollow* rig) {
    // The test is made at compile time because only one of the two assignments fits a given slot
    // type; the other branch is dropped for that type.
    if constexpr (std::is_base_of_v<SmoothFollow, R>)
        slot = rig;
    else
        slot = rig->gameObject();
}

// The shipped city bus floating in still air: its car controller switched off so the test sets
// what the cab reads (speed, engine), its body moved by the test, the driving axes set by hand.
class Cab : public VehicleWorld {
protected:
    Cab() {
        vehicle = MakeVehicle("car1");
        car = vehicle->GetComponent<kits::CarController>();
        // Left on, the controller could overwrite the speed, engine speed and running flag that
        // the tests set.
        car->SetEnabled(false);
        body = vehicle->GetComponent<engine::Rigidbody>();
        // With gravity and drag both off, neither alters the velocity that Frames gives the body.
        body->SetUseGravity(false);
        body->SetDrag(0);
        cab = vehicle->GetComponent<CarMachineCtrl>();
        // The axes are shared pointers made by the member initialisers, before this body runs. The
        // tests keep them and write to their value later, which is how the cab gets its steering,
        // pedal and brake.
        for (auto* axis : {&horizontal, &vertical, &jump}) kits::TouchInput::RegisterVirtualAxis(*axis);
        // One frame runs before the HUD pointer is read, so that the cab has started and made its
        // HUD.
        tw.Step(1, kFrame);
        ui = cab->ui.get();
    }
    // The rule's static reference would outlast the fixture, and later tests that expect no
    // running level depend on it being empty.
    ~Cab() override { CarParkGameRule::single.reset(); }
    // Layer names are global: a test that names one leaves nothing behind however it ends.
    void TearDown() override { engine::LayerMask::ResetNames(); }

    GameObject* Part(const char* path) const { return vehicle->transform()->Find(path)->gameObject(); }
    // Gives the position of the shown sprite in the button's own icon list, or -1 if it is not
    // there. The tests compare it with a state number, so -1 fails every such check.
    static int Icon(TwoStateButton* b) {
        auto* image = b->GetComponent<engine::Image>();
        for (size_t i = 0; i < b->icons.size(); ++i)
            if (image->sprite == b->icons[i]) return static_cast<int>(i);
        return -1;
    }
    static void Click(engine::Component* control) { control->GetComponent<engine::Button>()->Press(); }
    // Brings the angle into the range of half a turn either way, so a needle stored as 342 degrees
    // reads as -18 and can be compared with a signed dial reading.
    static float Z(engine::Transform* t) { return engine::Mathf::DeltaAngle(0, t->localEulerAngles().z); }
    void Frames(int n, Vector3 velocity = {}) {
        for (int i = 0; i < n; ++i) {
            // Set again before each step, so whatever the physics did to the body in the last
            // frame does not carry over. Calling Frames without a velocity holds the bus still.
            body->SetVelocity(velocity);
            tw.Step(1, kFrame);
        }
    }
    // A level rule that is not running its level: it only holds the mission state and the rig.
    InGameMission* StartLevel() {
        GameObject* holder = GameObject::Create("CarParkGameRule");
        // The holder is switched off before the rule is added, so that the rule does not start its
        // level while its fields are still being filled.
        holder->SetActive(false);
        auto* rule = holder->AddComponent<CarParkGameRule>();
        auto* mission = GameObject::Create("InGameMission")->AddComponent<InGameMission>();
        rule->ingameMission = mission;
        GameObject* rig = GameObject::Create("FollowCamera");
        auto* follow = rig->AddComponent<SmoothFollow>();
        GameObject* anchor = GameObject::Create("AnchorPoint");
        anchor->transform()->SetParent(rig->transform(), false);
        GameObject* camera = GameObject::Create("Camera");
        camera->transform()->SetParent(anchor->transform(), false);
        camera->AddComponent<engine::Camera>();
        follow->AnchorPoint = anchor->transform();
        follow->nowFollowData = std::make_shared<SmoothFollowData>();
        // Shake is turned on in the follow data because the collision test expects a counted hit
        // to set the rig shaking.
        follow->nowFollowData->useShake = true;
        HoldRig(rule->followCamera, follow);
        // Comes last, when the mission and the rig are both in place, since from here on the cab
        // can reach them through the running level.
        rule->BecomeRunningLevel();
        return mission;
    }

    GameObject* vehicle = nullptr;
    kits::CarController* car = nullptr;
    engine::Rigidbody* body = nullptr;
    CarMachineCtrl* cab = nullptr;
    TruckUi* ui = nullptr;
    std::shared_ptr<kits::VirtualAxis> horizontal = std::make_shared<kits::VirtualAxis>("Horizontal");
    std::shared_ptr<kits::VirtualAxis> vertical = std::make_shared<kits::VirtualAxis>("Vertical");
    std::shared_ptr<kits::VirtualAxis> jump = std::make_shared<kits::VirtualAxis>("Jump");
};

TEST_F(Cab, SetUpMakesTheHudAndStartsWithTheLampsOff) {
    // The two asserts stop the test at once, as the checks below read through these pointers.
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(cab->ctrlui);
    for (const char* lamp : {"LeftBackLight", "RightBackLight", "BackRunLight", "BreakLight", "NearLight", "FarLight"})
        EXPECT_FALSE(Part(lamp)->activeSelf()) << lamp;
    EXPECT_EQ(cab->nearUiLight->color, kOff);
    EXPECT_EQ(cab->noLightUi->color, kRest);
    EXPECT_FALSE(cab->dirText->gameObject()->activeSelf());
    ASSERT_TRUE(cab->flashAudio);
    EXPECT_TRUE(cab->flashAudio->isPlaying());
    // The indicator sound plays from the start at volume 0. Blinking raises the volume instead of
    // starting the clip, so the later tests check volume and not isPlaying.
    EXPECT_EQ(cab->flashAudio->volume, 0.0f);
    EXPECT_TRUE(cab->breakAudio && !cab->breakAudio->isPlaying());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(Cab, EachFrameShowsGearLampsNeedlesAndSpeed) {
    // Needle angles are the dials' readings, worked out from their faces and not from the code:
    // the HUD's rev counter turns 180 degrees for 6000 rpm and its speedometer 220 for 160 km/h
    // shown; the cab's turn 166.5 for 6000 rpm and 165 for 140 km/h. The shown speed is 1.5 times
    // the controller's.
    struct Needles {
        float hudRpm, hudSpeed, cabRpm, cabSpeed;
    };
    struct Row {
        const char* what;
        float multiplier, brake, speed, rpm;
        bool running;
        const char* gear;
        bool brakeLamp;
        const char* hudSpeed;
        const char* cabSpeed;
        Needles needles;
    };
    // The text drops the fraction but the needles keep it. In the third row 33.5 x 1.5 = 50.25:
    // the text says 50, while the HUD needle stands at 50.25 x 220 / 160 = 69.09 degrees, turned
    // negative. In the last row 6.66 x 1.5 = 9.99 shows as 9, which rounding would have made 10.
    const std::vector<Row> rows = {
        {"forward at rest", 1, 0, 0, 600, true, "D", false, "0KM/H", "0km/h", {-18, 0, -16.65f, 0}},
        {"a half multiplier is reverse; 0.9 brake lights nothing", 0.5f, 0.9f, 40, 2000, true, "R", false, "60KM/H",
         "60km/h", {-60, -82.5f, -55.5f, -70.7143f}},
        {"full brake lights the lamp, engine off", -1, 1, 33.5f, 0, false, "R", true, "50KM/H", "50km/h",
         {0, -69.0938f, 0, -59.2232f}},
        {"the integer part of the shown speed", 1, 1, 6.66f, 1500, true, "D", true, "9KM/H", "9km/h",
         {-45, -13.7363f, -41.625f, -11.7739f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The gear is read from this multiplier, not from the speed: 1 gives D, while 0.5 and -1
        // both give R, even with the bus moving at a positive speed.
        ui->carRunDir->AxisMultiplier = r.multiplier;
        jump->value = r.brake;
        car->speed = r.speed;
        car->engineRPM = r.rpm;
        car->engineRunning = r.running;
        // A single frame must be enough for every display to catch up, including going back from
        // the previous row's state.
        Frames(1);
        EXPECT_EQ(ui->dirText->text, r.gear);
        EXPECT_EQ(cab->dirText->text, r.gear);
        EXPECT_EQ(Part("BackRunLight")->activeSelf(), std::string(r.gear) == "R");
        EXPECT_EQ(Part("BreakLight")->activeSelf(), r.brakeLamp);
        EXPECT_EQ(Icon(ui->engineButton.get()), r.running ? 1 : 0);
        EXPECT_EQ(ui->speedText->text, r.hudSpeed);
        EXPECT_EQ(cab->speedText->text, r.cabSpeed);
        EXPECT_NEAR(Z(ui->rpmArrow.get()), r.needles.hudRpm, 0.01f);
        EXPECT_NEAR(Z(ui->speedArrow.get()), r.needles.hudSpeed, 0.01f);
        EXPECT_NEAR(Z(cab->insideRpmArrow.get()), r.needles.cabRpm, 0.01f);
        EXPECT_NEAR(Z(cab->insideSpeedArrow.get()), r.needles.cabSpeed, 0.01f);
    }
}

TEST_F(Cab, TemperatureNeedlesCreepADegreeASecondAndTheWheelFollowsTheSteering) {
    car->speed = 10;  // from 10 km/h the needles head for -40
    Frames(60);
    EXPECT_NEAR(Z(ui->waterArrow.get()), -1.0f, 0.02f);
    EXPECT_NEAR(Z(cab->insideWaterArrow.get()), -1.0f, 0.02f);
    car->speed = 9.9f;  // below 10 back towards 0
    // Half a second at one degree a second takes the needle from -1 back to -0.5, so it creeps
    // home at the same rate and does not jump.
    Frames(30);
    EXPECT_NEAR(Z(ui->waterArrow.get()), -0.5f, 0.02f);

    horizontal->value = 1;
    Frames(60);
    EXPECT_NEAR(cab->nowWheelAngle, 100.0f, 0.01f);  // 100 degrees a second
    // Five more seconds at 100 degrees a second would bring the wheel to 600, so this also proves
    // the stop at 540.
    Frames(60 * 5);
    EXPECT_FLOAT_EQ(cab->nowWheelAngle, 540.0f);
    // 540 degrees is a turn and a half and looks the same as 180, so the picture alone cannot show
    // the full count; nowWheelAngle above does.
    EXPECT_NEAR(Z(cab->steeringWheel.get()), engine::Mathf::DeltaAngle(0, 540), 0.01f);
    EXPECT_NEAR(cab->steeringWheel->localEulerAngles().x, 310.0f, 0.01f);  // its tilt stays
}

TEST_F(Cab, IndicatorsBlinkEveryHalfSecondAndTheSameButtonSwitchesThemOff) {
    auto left = [&] { return Part("LeftBackLight")->activeSelf(); };
    auto right = [&] { return Part("RightBackLight")->activeSelf(); };

    Click(ui->leftFlashButton.get());
    EXPECT_EQ(cab->backFlashType, 1);
    EXPECT_TRUE(cab->IsInvoking("BackFreash"));
    // The lamp is expected in the first frame after the click. Together with the next 30 frames
    // that makes 31/60 = 0.517 s, just past the change at 0.51, and 30 more make 1.017 s, when it
    // is lit again.
    Frames(1);
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());
    EXPECT_EQ(cab->leftFlashUiLight->color, kLit);
    EXPECT_EQ(Icon(ui->leftFlashButton.get()), 1);
    EXPECT_EQ(cab->flashAudio->volume, 1.0f);
    Frames(30);  // past 0.51 s: the off phase
    EXPECT_FALSE(left());
    EXPECT_EQ(cab->leftFlashUiLight->color, kRest);
    EXPECT_EQ(Icon(ui->leftFlashButton.get()), 0);
    Frames(30);
    EXPECT_TRUE(left());

    // Hazard from left: both sides blink together.
    Click(ui->twoFlashButton.get());
    EXPECT_EQ(cab->backFlashType, 3);
    EXPECT_FALSE(left());  // the switch starts from dark
    Frames(1);
    EXPECT_TRUE(left());
    EXPECT_TRUE(right());
    EXPECT_EQ(Icon(ui->twoFlashButton.get()), 1);
    // The left button falls back to its resting icon, as only one indicator mode holds at a time.
    EXPECT_EQ(Icon(ui->leftFlashButton.get()), 0);
    Frames(30);
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());

    // Hazard again: off, and the blink is cancelled.
    Click(ui->twoFlashButton.get());
    EXPECT_EQ(cab->backFlashType, 0);
    EXPECT_FALSE(cab->IsInvoking("BackFreash"));
    // A full second covers both a lit and a dark phase, time enough for a blink that had not been
    // cancelled to go on.
    Frames(60);
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());
    EXPECT_EQ(cab->flashAudio->volume, 0.0f);
    EXPECT_EQ(cab->rightFlashUiLight->color, kRest);
}

TEST_F(Cab, HeadLampsCycleOffDippedMainBeam) {
    struct Step {
        int state;
        bool nearOn, farOn;
        Color nearUi, farUi, noLightUi;
    };
    // The fourth step repeats the first to show that the cycle wraps round from 0 to 1 and leaves
    // nothing behind. One of the three dashboard symbols is visible in each state, and the
    // button's icon number equals the state.
    const std::vector<Step> steps = {{1, true, false, kLit, kOff, kOff},
                                     {2, false, true, kOff, kLit, kOff},
                                     {0, false, false, kOff, kOff, kRest},
                                     {1, true, false, kLit, kOff, kOff}};
    for (const Step& s : steps) {
        Click(ui->carLightButton.get());
        SCOPED_TRACE(s.state);
        EXPECT_EQ(cab->carLightState, s.state);
        EXPECT_EQ(Part("NearLight")->activeSelf(), s.nearOn);
        EXPECT_EQ(Part("FarLight")->activeSelf(), s.farOn);
        EXPECT_EQ(cab->nearUiLight->color, s.nearUi);
        EXPECT_EQ(cab->farUiLight->color, s.farUi);
        EXPECT_EQ(cab->noLightUi->color, s.noLightUi);
        EXPECT_EQ(Icon(ui->carLightButton.get()), s.state);
    }
}

TEST_F(Cab, WipersSweepBackAndForthAndComeToRest) {
    Click(ui->wiperButton.get());
    EXPECT_TRUE(cab->swperOn);
    EXPECT_EQ(Icon(ui->wiperButton.get()), 1);
    Frames(30);  // one sweep of 0.5 s
    EXPECT_NEAR(Z(cab->swperRight.get()), 84.0f, 3.0f);
    EXPECT_NEAR(Z(cab->swperLeft.get()), 84.0f, 3.0f);
    Frames(30);  // and back
    EXPECT_NEAR(Z(cab->swperLeft.get()), 0.0f, 3.0f);
    // A quarter of a second stops the blades in the middle of a sweep, so the click below finds
    // them away from rest.
    Frames(15);
    Click(ui->wiperButton.get());
    EXPECT_FALSE(cab->swperOn);
    EXPECT_EQ(Icon(ui->wiperButton.get()), 0);
    // 40 frames are 0.67 s, longer than one sweep of 0.5 s, so the blades have time to get home.
    // The tolerance is much tighter here because they must lie exactly at rest and not just pass
    // by.
    Frames(40);
    EXPECT_NEAR(Z(cab->swperLeft.get()), 0.0f, 1e-3f);
    EXPECT_NEAR(Z(cab->swperRight.get()), 0.0f, 1e-3f);
}

TEST_F(Cab, HitsFromFiveCountAndShakeTheCameraOnlyWhileALevelRuns) {
    engine::LayerMask::SetLayerName(9, "NpcCar");
    GameObject* other = GameObject::Create("wall");
    // Calls the cab's collision handler directly with a made-up collision, so no physics contact
    // is needed and speed, contact count and layer can be chosen freely. The contacts themselves
    // are left at their defaults.
    auto hit = [&](float speed, int contacts, int layer) {
        engine::Collision c;
        c.relativeVelocity = {0, 0, -speed};
        c.gameObject = other;
        other->layer = layer;
        c.contacts.resize(static_cast<size_t>(contacts));
        cab->OnCollisionEnter(c);
    };
    hit(20, 1, 9);  // no level: nothing to count, nothing to shake, no complaint
    InGameMission* mission = StartLevel();
    mission->isInCanNotHitTrigger = true;
    SmoothFollow* rig = LevelRuleLink::Running()->FollowCamera();

    struct Case {
        float speed;
        int contacts, layer;
        int hits, npcHits;
    };
    // The expected counts are running totals over one mission. 4.99 is too slow and 12 has no
    // contact point, so both leave 0; 5 counts as the first hit, and 6 on the named layer brings
    // the total to 2 and the other counter to 1.
    for (const Case& c : std::vector<Case>{{4.99f, 1, 0, 0, 0}, {12, 0, 0, 0, 0}, {5, 1, 0, 1, 0}, {6, 1, 9, 2, 1}}) {
        hit(c.speed, c.contacts, c.layer);
        EXPECT_EQ(mission->totalHitTimes, c.hits) << c.speed;
        EXPECT_EQ(mission->npcHitTimes, c.npcHits) << c.speed;
    }
    EXPECT_TRUE(rig->isShaking);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(Cab, MissionCountersAddGameTimeOnlyWhileALevelRuns) {
    auto drive = [&](int frames) {
        car->speed = 69.5f;  // top speed 70 from the record: within 1 of it
        Frames(frames, {3, 7, 4});
    };
    InGameMission idle;  // nobody writes to a mission without a running level
    Click(ui->leftFlashButton.get());
    Click(ui->wiperButton.get());
    // Half a second is driven before the level exists. If it counted, the times checked below
    // would come to 1.5 and not 1.
    drive(30);

    InGameMission* mission = StartLevel();
    drive(60);
    EXPECT_NEAR(mission->openLeftFlashTime, 1.0f, 1e-3f);
    EXPECT_NEAR(mission->swperKeepTime, 1.0f, 1e-3f);
    EXPECT_NEAR(mission->maxSpeedKeepTime, 1.0f, 1e-3f);
    // The velocity is 3 across, 7 up and 4 along, so the ground speed is the root of 9 + 16, and
    // one second of it gives 5.
    EXPECT_NEAR(mission->totalRunDistance, 5.0f, 0.01f);  // 5 m/s on the ground, climbing does not count
    EXPECT_NEAR(mission->arrowCtrlKeeptime, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mission->nowCarspeed, 69.5f);  // set, not summed
    EXPECT_EQ(mission->doubleFlashKeepTime, 0.0f);

    Click(ui->twoFlashButton.get());
    cab->ctrlui->ChangeCtrl(1);
    // 1.1 below the top speed of 70 and so outside the margin of 1: the top speed time has to stay
    // where it was.
    car->speed = 68.9f;
    Frames(30);
    EXPECT_NEAR(mission->doubleFlashKeepTime, 0.5f, 1e-3f);
    EXPECT_NEAR(mission->wheelCtrlKeepTime, 0.5f, 1e-3f);
    EXPECT_NEAR(mission->maxSpeedKeepTime, 1.0f, 1e-3f);
    // The hazard lights replaced the left indicator, so its own time stands still although the
    // left lamp goes on blinking.
    EXPECT_NEAR(mission->openLeftFlashTime, 1.0f, 1e-3f);
    EXPECT_EQ(idle.openLeftFlashTime, 0.0f);
}

TEST_F(Cab, TheBrakeHissesOnceAtRestAndTheReverseBeeperRunsWhileBackingUp) {
    // This is short of the full brake that lights the brake lamp in the gear test, yet it is
    // enough for the hiss.
    jump->value = 0.9f;
    Frames(2, {0, 0, 0});
    EXPECT_FALSE(cab->breakAudio->isPlaying());  // not armed until it has moved
    // Moving faster than 2 arms the hiss, and dropping to 0.5 with the brake still held sets it
    // off and disarms it.
    Frames(2, {0, 0, 3});
    EXPECT_TRUE(cab->canBreak);
    EXPECT_FALSE(cab->breakAudio->isPlaying());  // still moving
    Frames(1, {0, 0, 0.5f});
    EXPECT_TRUE(cab->breakAudio->isPlaying());
    EXPECT_FALSE(cab->canBreak);  // once, until it moves faster than 2 again
    jump->value = 0;

    // The beeper needs the pedal pulled back and a backward speed above 2 together. The steps
    // below take away first the speed and then the pedal, and each time it must fall silent.
    vertical->value = -1;
    Frames(2, {0, 0, -3});
    EXPECT_TRUE(cab->isBackPlaying);
    EXPECT_TRUE(cab->IsInvoking("PlayBackSound"));
    Frames(2, {0, 0, -1});  // slower than 2 backwards: quiet
    EXPECT_FALSE(cab->IsInvoking("PlayBackSound"));
    vertical->value = 0;
    Frames(2, {0, 0, -3});  // rolling back without the pedal: quiet
    EXPECT_FALSE(cab->isBackPlaying);
}

TEST_F(Cab, CabViewSwapsTheDriverAndTheDialsForTheInterior) {
    // The empty entries go in before both switches, so changing to the cab view and back each has
    // to get past them.
    cab->nomalObj.emplace_back(nullptr);  // gaps in the lists are skipped
    cab->firstViewObj.emplace_back(nullptr);
    cab->SetFristCamera();
    EXPECT_FALSE(Part("Driver")->activeSelf());
    EXPECT_FALSE(ui->biao->activeSelf());
    EXPECT_TRUE(Part("CabInterior")->activeSelf());
    EXPECT_FALSE(Part("Roof")->activeSelf());
    cab->SetNoFristCamera();
    EXPECT_TRUE(Part("Driver")->activeSelf());
    EXPECT_TRUE(ui->biao->activeSelf());
    EXPECT_FALSE(Part("CabInterior")->activeSelf());
    EXPECT_TRUE(Part("Roof")->activeSelf());
}

TEST_F(Cab, EngineHornAndRadioButtons) {
    Click(ui->engineButton.get());
    EXPECT_FALSE(car->engineRunning);
    Click(ui->engineButton.get());
    EXPECT_TRUE(car->engineStarting);
    // Cleared by hand so that the next click meets an engine that is starting but not yet running.
    // No frame is stepped in between, so the start cannot finish meanwhile.
    car->engineRunning = false;
    Click(ui->engineButton.get());  // ignored while it starts
    EXPECT_TRUE(car->engineStarting);

    Click(ui->trumpetButton.get());
    EXPECT_TRUE(kits::AudioManager::Instance()->IsSoundPlaying("TruckSiren"));

    // No level, no radio: the button shows off and the label goes.
    ui->audioMusicText->gameObject()->SetActive(true);
    // The label was switched on just before, so finding it hidden afterwards shows that the click
    // did it.
    Click(ui->audioButton.get());
    EXPECT_EQ(Icon(ui->audioButton.get()), 0);
    EXPECT_FALSE(ui->audioMusicText->gameObject()->activeSelf());
    Click(ui->resetCarButton.get());  // nothing to reset outside a level
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
}

// The steering and pedal go into engine::VirtualInput here, not into the axes of the touch kit
// that the bus tests use.
TEST_F(VehicleWorld, LampsWithoutACabFollowTheOlderInputRegistry) {
    auto* lamps = GameObject::Create("van")->AddComponent<CarLightsCtrl>();
    for (auto* list : {&lamps->leftLight, &lamps->rightLight, &lamps->breakLight})
        list->emplace_back(GameObject::Create("lamp"));
    struct Case {
        float steer, pedal;
        bool brake;
        bool left, right, brakeLamp;
    };
    // One set of lamps goes through all the cases, so each must also put out what the one before
    // lit. The second shows that a slight steer of -0.2 is enough and that the pedal may point
    // backwards; the third has full steer but no pedal and lights only the brake lamp.
    for (const Case& c : std::vector<Case>{{1, 1, false, false, true, false},
                                           {-0.2f, -1, false, true, false, false},
                                           {-1, 0, true, false, false, true},  // standing: no indicator
                                           {0, 1, false, false, false, false}}) {
        engine::VirtualInput::SetAxis("Horizontal", c.steer);
        engine::VirtualInput::SetAxis("Vertical", c.pedal);
        // The button is set either way in each case, because a press would otherwise last into the
        // next one.
        if (c.brake)
            engine::VirtualInput::SetButtonDown("Jump");
        else
            engine::VirtualInput::SetButtonUp("Jump");
        tw.Step(1, kFrame);
        EXPECT_EQ(lamps->leftLight[0]->activeSelf(), c.left) << c.steer << " " << c.pedal;
        EXPECT_EQ(lamps->rightLight[0]->activeSelf(), c.right) << c.steer << " " << c.pedal;
        EXPECT_EQ(lamps->breakLight[0]->activeSelf(), c.brakeLamp);
    }
}

}  // namespace
}  // namespace vehicles_test
