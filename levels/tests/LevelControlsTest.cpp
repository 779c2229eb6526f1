#include <gtest/gtest.h>

#include <functional>

#include "core/sceneflow/Loading.h"
#include "economy/timers/PPSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AudioClip.h"
#include "engine/ui/widgets/Button.h"
#include "kits/audiokit/AudioManager.h"
#include "kits/audiokit/PlaylistController.h"
#include "kits/vehicle/CarController.h"
#include "levels/hud/MissionArrow.h"
#include "levels/tests/LevelRuleFixture.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/camera/UseCarBackCameraTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"

using engine::GameObject;
using engine::Vector3;

namespace ruletest {
namespace {

using LevelControls = LevelRuleTest;

TEST_F(LevelControls, PauseStopsTheGameAndAReopenWithinTheCloseDelayKeepsThePanel) {
    StartLevel();
    rule->userCar->canControl = false;  // a scripted sequence has the vehicle
    rule->ShowPause();
    EXPECT_FALSE(rule->isPause);
    rule->userCar->canControl = true;

    GameObject::Find("HUD/TopBar/PauseButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(ui->pause->activeSelf());
    EXPECT_TRUE(Shown("Pause"));
    Wait(0.5);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    rule->HidePause();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    Wait(0.5);
    rule->ShowPause();  // back before the closing panel went
    Wait(1.0);
    EXPECT_TRUE(ui->pause->activeSelf());
    rule->HidePause();
    Wait(1.1);
    EXPECT_FALSE(ui->pause->activeSelf());

    PostWin();  // over the win panel there is no pause
    Wait(2.1);
    rule->ShowPause();
    rule->HidePause();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(ui->pause->activeSelf());
}

TEST_F(LevelControls, TheResultButtonsLeaveThroughTheLoadingScene) {
    struct Case {
        const char* name;
        int level;
        std::function<void(CarParkGameRule&)> press;
        const char* scene;
        int levelAfter;
    };
    const std::vector<Case> cases = {
        {"next level", 2, [](CarParkGameRule& r) { r.OnNextLevel(); }, "Garage", 3},
        {"next after the last level", 4, [](CarParkGameRule& r) { r.OnNextLevel(); }, "Cover", 4},
        {"garage", 2, [](CarParkGameRule& r) { r.OnLevelSelect(); }, "Garage", 2},
        {"menu", 2, [](CarParkGameRule& r) { r.OnMenu(); }, "Cover", 2},
    };
    User()->nowlevel = 4;  // level 4 has a record but no template: it still has result buttons
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User()->nowlevel = c.level;
        Loading::loadName.clear();
        c.press(*rule);
        EXPECT_EQ(Loading::loadName, c.scene);
        EXPECT_EQ(User()->nowlevel.get(), c.levelAfter);
    }
}

TEST_F(LevelControls, CameraButtonsSwitchPresetsAndTheBackButtonFollowsTheHitch) {
    StartLevel();
    SmoothFollow* rig = rule->followCamera.get();
    auto& buttons = ui->cameraButtons;
    ASSERT_EQ(buttons.size(), 4u);
    buttons[1]->GetComponent<engine::Button>()->onClick.Invoke();  // the cab view, as the scene wires it
    EXPECT_EQ(rig->nowFollowData->name, "FristCamera");
    EXPECT_TRUE(Selected(buttons[1].get()));
    EXPECT_FALSE(Selected(buttons[3].get()));
    EXPECT_TRUE(Shown("ArrowInCab"));
    Wait(1.0);
    EXPECT_NEAR(rule->ingameMission->firstCameraKeepTime, 1.0f, 0.05f);

    rule->ChangeBackCameraFar();  // a body was hooked on: the back button now means the far view
    EXPECT_EQ(buttons[3]->buttonName, "CarBack2");
    EXPECT_EQ(rig->nowFollowData->name, "FristCamera");  // not in the back view: no switch
    rule->ChangeCameraByName(buttons[3]->gameObject());
    EXPECT_EQ(rig->nowFollowData->name, "CarBack2");
    EXPECT_FALSE(Shown("ArrowInCab"));
    rule->ChangeBackCameraNear();  // in the far view the button takes the near one at once
    EXPECT_EQ(rig->nowFollowData->name, "CarBack");

    auto* tilt = rig->GetComponent<CarBackCameraDeal>();
    rule->ChangeBackCameraAngle45();
    EXPECT_TRUE(tilt->useAngel);
    rule->ChangeBackCameraAngle0();
    EXPECT_FALSE(tilt->useAngel);

    buttons.resize(2);  // a HUD with fewer buttons: logged, nothing breaks
    rule->ChangeBackCameraFar();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "no fourth camera button"));
}

// A bay's back-view trigger tilts the back view while the footprint is inside; other colliders
// change nothing, and switching the trigger off with the footprint inside undoes the tilt.
TEST_F(LevelControls, ABayTriggerTiltsTheBackViewWhileTheFootprintIsInside) {
    StartLevel();
    auto* tilt = rule->followCamera->GetComponent<CarBackCameraDeal>();
    ASSERT_NE(tilt, nullptr);
    GameObject* bay = GameObject::Create("BayBackView");
    auto* trigger = bay->AddComponent<UseCarBackCameraTrigger>();
    auto* footprint = GameObject::Create("ParkCube")->AddComponent<engine::BoxCollider>();
    auto* cone = GameObject::Create("Cone")->AddComponent<engine::BoxCollider>();

    trigger->OnTriggerEnter(*cone);
    EXPECT_FALSE(tilt->useAngel);
    trigger->OnTriggerEnter(*footprint);
    EXPECT_TRUE(tilt->useAngel);
    trigger->OnTriggerExit(*cone);
    EXPECT_TRUE(tilt->useAngel);
    trigger->OnTriggerExit(*footprint);
    EXPECT_FALSE(tilt->useAngel);
    trigger->OnTriggerEnter(*footprint);
    bay->SetActive(false);
    EXPECT_FALSE(tilt->useAngel);
}

// The arrow is re-aimed once a second, not every frame: a nearer target wins at the next look.
TEST_F(LevelControls, TheArrowIsReAimedAtTheNearestTargetOnceASecond) {
    StartLevel();
    engine::Transform* nearStart = GameObject::Create("GateA")->transform();
    nearStart->SetPosition({0, 0, -10});
    engine::Transform* farAway = GameObject::Create("GateB")->transform();
    farAway->SetPosition({200, 0, 200});
    rule->ingameMission->mainTarget = {nearStart, farAway};
    Wait(1.0);
    ASSERT_EQ(rule->arrow->lookTarget.get(), nearStart);

    rule->vehicle()->transform()->SetPosition({195, 0.5f, 195});
    double reAimed = StepUntil([&] { return rule->arrow->lookTarget.get() == farAway; }, 2.0);
    EXPECT_GT(reAimed, 0.0);
    EXPECT_LE(reAimed, 1.0 + 2 * kFrame);
    rule->vehicle()->transform()->SetPosition({0, 0.5f, -12});
    Wait(0.5);
    EXPECT_EQ(rule->arrow->lookTarget.get(), farAway);  // not yet
    Wait(0.6);
    EXPECT_EQ(rule->arrow->lookTarget.get(), nearStart);
}

// The shipped radio: each press jumps the level's playlist to the next station, past the last one
// the music stops, and the press after that starts the level's own music again.
TEST_F(LevelControls, TheRadioChangesTheMusicThenGoesOff) {
    UseShippedAudio();
    StartLevel();
    Wait(0.2);
    kits::PlaylistController* music = kits::AudioManager::Instance()->playlistController();
    auto playing = [&]() -> std::string {
        engine::AudioSource* source = music->source();
        return music->isPlaying() && source && source->clip ? source->clip->name : "(silence)";
    };
    EXPECT_EQ(playing(), "InGameMusic");
    ASSERT_EQ(rule->MusicList, (std::vector<std::string>{"InGameMusic", "RadioPop", "RadioSlow"}));

    // The playlist started with the level counts as the first station.
    EXPECT_EQ(rule->PlayNextMuisc(), "Radio 2");
    EXPECT_EQ(playing(), "RadioPop");
    EXPECT_EQ(rule->PlayNextMuisc(), "Radio 3");
    EXPECT_EQ(playing(), "RadioSlow");
    Wait(0.5);
    EXPECT_EQ(playing(), "RadioSlow");
    EXPECT_EQ(rule->PlayNextMuisc(), "");
    EXPECT_EQ(rule->nowMuiscIndex, -1);
    EXPECT_EQ(playing(), "(silence)");
    EXPECT_EQ(rule->PlayNextMuisc(), "Radio 1");
    EXPECT_EQ(playing(), "InGameMusic");

    rule->MusicList = {"InGameMusic", "NoSuchStation"};
    EXPECT_EQ(rule->PlayNextMuisc(), "Radio 2");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "no clip 'NoSuchStation'"));
    EXPECT_EQ(playing(), "InGameMusic");  // a missing station changes nothing
}

TEST_F(LevelControls, RewardsArePaidAtOnceAlsoWhileTheGameStands) {
    StartLevel();
    rule->ShowPause();
    rule->CheckPointEnter();
    EXPECT_EQ(TextOf(rule->getRewardText), "+40");
    EXPECT_EQ(User()->money.get(), 140);

    rule->ShowFreeModeMissionReward();
    EXPECT_EQ(User()->money.get(), 340);
    Wait(2.1);
    EXPECT_EQ(User()->money.get(), 340);
    EXPECT_EQ(rule->freeModeCheckPointNumber, 1);
    EXPECT_EQ(rule->freeModeCashReward_Total, 200);
    EXPECT_EQ(TextOf(ui->nowMoneyText), "200");
}

// The vehicle goes up out of sight, the traffic is cleared, and it comes down on the respawn
// point: the level's start, which is away from the origin here; a second press and the fade's
// call-back at full black start nothing more.
TEST_F(LevelControls, OneResetRunsAtATimeAndPutsTheVehicleOnTheRespawnPoint) {
    folder.Write("Level/Level2.json", R"({ "name": "Level2", "children": [
      { "name": "Start", "position": [30, 0, 40], "rotation": [0, 90, 0],
        "components": [ { "type": "SetCarPositionNode" } ] } ] })");
    StartLevel();
    tw.Step(30, kFrame);  // the start node places the vehicle and sets the respawn point
    ASSERT_TRUE(rule->trafficSystem);
    EXPECT_EQ(rule->trafficSystem->oldCarPosition, Vector3(30, 0, 40));
    GameObject* traffic = GameObject::Create("TrafficCar");
    rule->trafficSystem->npcList.emplace_back(traffic->AddComponent<NpcCar>());
    engine::Ref<GameObject> trafficCar(traffic);
    GameObject* bus = rule->vehicle();
    rule->ResetCarPosition();
    rule->ResetCarPosition();
    int lifts = 0;
    bool up = false;
    for (int frame = 0; frame < 120; ++frame) {
        tw.Step(1, kFrame);
        bool high = bus->transform()->position().y > 500.0f;
        if (high && !up) ++lifts;
        up = high;
        if (!rule->IsResetting()) break;
    }
    EXPECT_EQ(lifts, 1);
    EXPECT_FALSE(rule->IsResetting());
    Vector3 at = bus->transform()->position();
    EXPECT_NEAR(at.x, 30.0f, 1e-3f);
    EXPECT_NEAR(at.z, 40.0f, 1e-3f);
    EXPECT_NEAR(at.y, 3.0f, 0.1f);  // the respawn point, 3 up
    EXPECT_NEAR(bus->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_FALSE(trafficCar);
    EXPECT_TRUE(rule->trafficSystem->npcList.empty());
    EXPECT_FALSE(bus->GetComponent<engine::Rigidbody>()->isKinematic());
    Wait(1.5);
    EXPECT_EQ(lifts, 1);
    EXPECT_GE(Count("already being put back"), 2u);

    rule->ResetCarPosition();  // once it is over, the next reset runs
    EXPECT_TRUE(rule->IsResetting());
}

}  // namespace
}  // namespace ruletest
