/*
 * Runs one level from loading to its result. Awake and Start bring up the mission state, the level
 * and the vehicle; Update runs the clock; and end_ moves from None to Won or Failed. A win is
 * final, while failAddTimeYes can turn a failure back to None. Delayed steps go through After, and
 * pendingFail_ holds the waiting fail step so that a win, a newer failure or added time can cancel
 * it. Cameras, the arrow, the radio, rewards and the vehicle reset share the same vehicle_ and
 * uiCtrl references, many of which may be missing.
 */
#include "levels/rule/CarParkGameRule.h"

#include "economy/rewards/RewardResponses.h"
#include "ui/rewards/GetRewardAnim.h"

#include <algorithm>

#include "core/sceneflow/FadeEffect.h"
#include "core/records/GameDataExtensions.h"
#include "core/sceneflow/Loading.h"
#include "core/Main.h"
#include "core/sound/SoundSetting.h"
#include "core/TimeManager.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/timers/PPSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsTransaction.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"
#include "kits/vehicle/CarController.h"
#include "levels/hud/CarParkUICtrl.h"
#include "levels/rule/LevelSeams.h"
#include "levels/hud/MissionArrow.h"
#include "levels/hud/TaskPlanel.h"
#include "levels/rule/WinPayout.h"
#include "services/AnalyticsEvent.h"
#include "levels/weather/SceneChanger.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "ui/TwoStateButton.h"
#include "ui/UITween.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/controls/DpadAxis.h"
#include "vehicles/camera/OverrideOmbraCamera.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/Velmora.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

using engine::GameObject;
using engine::Vector3;

namespace {

LevelSeams& Seams() {
    return LevelSeams::Current();
}

// Returns null both for a missing vehicle and for one without a Velmora, so callers need only one
// check.
GameObject* HookedBody(GameObject* vehicle) {
    Velmora* setup = vehicle ? vehicle->GetComponentInChildren<Velmora>(true) : nullptr;
    return setup ? setup->nowConnetBody.get() : nullptr;
}

// None would also read as "failed"; the callers ask only once end_ is Won or Failed.
const char* EndName(CarParkGameRule::LevelEnd end) {
    return end == CarParkGameRule::LevelEnd::Won ? "won" : "failed";
}

void SetActiveIfDifferent(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// ---- plumbing ----

void CarParkGameRule::OfferInterstitial() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}

void CarParkGameRule::SetTimeScale(float scale) {
    TimeManager::SetScale(scale);
}

int CarParkGameRule::LevelNumber() {
    return Main::Sington()->GetUserData()->nowlevel;
}

// The wait has to run in real time, because hasFail and ShowWinUI schedule steps while the time
// scale is 0. An owner is set since steps such as ShowFail capture this.
kits::Tween CarParkGameRule::After(float seconds, std::function<void()> step) {
    return kits::Tweens::DelayedCall(seconds, std::move(step), true).SetOwner(this);
}

// Loads the record on first use and keeps it, so a later change of nowlevel does not change what
// this returns. While no record is found each call tries again, and callers get null.
std::shared_ptr<LevelData> CarParkGameRule::nowLevelData() {
    if (GameDataExtensions::IsNullOrEmpty(levelData_))
        levelData_ = Main::Sington()->GetNowLevelData(LevelNumber());
    return GameDataExtensions::IsNullOrEmpty(levelData_) ? nullptr : levelData_;
}

SmoothFollow* CarParkGameRule::Rig() const {
    return followCamera.get();
}

// Prefers the body that the car controller drives and falls back to one on the vehicle's root,
// which covers a vehicle loaded without a controller.
engine::Rigidbody* CarParkGameRule::VehicleBody() const {
    if (userCar) return userCar->rigid();
    return vehicle_ ? vehicle_->GetComponent<engine::Rigidbody>() : nullptr;
}

// ---- level start ----

void CarParkGameRule::BecomeRunningLevel() {
    // The rule that wakes last becomes the running level.
    single = this;
    Attach(*this, *this, engine::Ref<engine::Object>(this));
}

SmoothFollow* CarParkGameRule::FollowCamera() { return followCamera.get(); }
kits::CarController* CarParkGameRule::PlayerCar() { return userCar.get(); }
// Asking for the name also switches the channel.
std::string CarParkGameRule::NextRadioChannel() { return PlayNextMuisc(); }
void CarParkGameRule::ResetVehicle() { StartCoroutine(SetCarPosition()); }
InGameMission* CarParkGameRule::RunningMission() { return ingameMission.get(); }
engine::GameObject* CarParkGameRule::RunningVehicle() { return vehicle(); }

void CarParkGameRule::Awake() {
    BecomeRunningLevel();
    OfferInterstitial();
    // The mode is read once here; loading, the clock and the accident flow all use this copy.
    isFreeMode = Seams().IsFreeMode();
    if (isFreeMode) {
        SetActiveIfDifferent(oilButton.get(), true);
        SetActiveIfDifferent(treeStars.get(), false);
    }
    if (startBlack) {
        startBlack->gameObject()->SetActive(true);
        // The callback holds a reference to the cover, not a raw pointer, because the cover may be
        // gone when the two-second fade ends.
        engine::Ref<engine::CanvasGroup> black = startBlack;
        kits::TweenFade(startBlack.get(), 0.0f, 2.0f).SetUpdate(true).OnComplete([black] {
            if (black) black->gameObject()->SetActive(false);
        });
    }
}

void CarParkGameRule::Start() {
    if (ingameMission)
        ingameMission->InitData(nowLevelData());
    else
        engine::LogError("CarParkGameRule: no mission state; stars and the arrow do not work", this);
    ChangeToLookMain();
    // Registered before the level is built, so a completion posted while its objects come up is
    // not missed.
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "MissionComplete");
    Invoke("PlayMusic", 0.1f);
    // A failed load has already shown its own exit through CannotPlay; the camera, the arrow
    // updates and the play count are skipped.
    if (!LoadLevel() || !LoadVehicle()) return;
    if (TwoStateButton* back = BackCameraButton("level start")) ChangeCameraByName(back->gameObject());
    // The arrow's target is refreshed once a second, so it can lag behind the vehicle by that
    // much.
    InvokeRepeating("FreashLookTarget", 0.1f, 1.0f);
    AnalyticsEvent::LogEventCount("PLayLevel" + std::to_string(LevelNumber()));
}

bool CarParkGameRule::LoadLevel() {
    if (isFreeMode) {
        // Here the clock counts up, but it has to begin above zero, since Update takes zero as a
        // time-out.
        time = 1.0f;
        if (!engine::InstantiatePath("Level/Level_FreeMode")) {
            CannotPlay("CarParkGameRule: no free-ride level template");
            return false;
        }
        return true;
    }
    // No template is built and no record is needed in this mode, and the clock counts up as in
    // free mode.
    if (EditorLevel) {
        time = 1.0f;
        return true;
    }
    std::shared_ptr<LevelData> record = nowLevelData();
    if (!record) {
        CannotPlay("CarParkGameRule: no record of level " + std::to_string(LevelNumber()));
        return false;
    }
    std::string path = "Level/Level" + std::to_string(LevelNumber());
    GameObject* level = engine::InstantiatePath(path);
    if (!level) {
        CannotPlay("CarParkGameRule: no level template " + path);
        return false;
    }
    // A traffic system inside the level replaces the assigned one; a level without one keeps the
    // assignment. SetCarPosition later reads its return pose from it.
    if (auto* own = level->GetComponentInChildren<EasyTrafficSystem>(true)) trafficSystem = own;
    time = record->Time;
    return true;
}

bool CarParkGameRule::LoadVehicle() {
    std::string path = "Bus/" + Main::Sington()->GetUserData()->nowcar.get();
    GameObject* made = engine::InstantiatePath(path);
    if (!made) {
        CannotPlay("CarParkGameRule: no vehicle template " + path);
        return false;
    }
    vehicle_ = made;
    // Kept as the return pose for levels without a traffic system.
    spawnPosition_ = made->transform()->position();
    spawnEulerAngles_ = made->transform()->eulerAngles();
    userCar = made->GetComponentInChildren<kits::CarController>(true);
    // Only a warning, as VehicleBody can still find a body and the level goes on.
    if (!userCar) engine::LogWarning("CarParkGameRule: the vehicle " + path + " has no car controller", this);
    if (SmoothFollow* rig = Rig()) {
        // The rig gets its target first; then the vehicle's own camera overrides are applied to
        // that rig.
        rig->target = made->transform();
        for (OverrideOmbraCamera* framing : made->GetComponentsInChildren<OverrideOmbraCamera>(true))
            framing->OverrideTargetData(rig);
    } else {
        engine::LogWarning("CarParkGameRule: no follow camera to show the vehicle", this);
    }
    return true;
}

// Ends a level that could not be built. cannotPlay_ makes failAddTimeYes refuse to revive it, and
// isFail keeps Update from starting a time-out on top. Free mode, or a scene without a HUD, goes
// to the menu instead of the fail panel.
void CarParkGameRule::CannotPlay(const std::string& why) {
    engine::LogError(why, this);
    cannotPlay_ = true;
    isFail = true;
    end_ = LevelEnd::Failed;
    if (!isFreeMode && uiCtrl)
        ShowFail();
    else
        OnMenu();
}

void CarParkGameRule::PlayMusic() {
    SoundSetting::PlayMusic("InGame");
}

// ---- every frame ----

void CarParkGameRule::Update() {
    const float dt = engine::Time::deltaTime;
    // Free and editor levels count up from 1; the others count down and stop at exactly 0, so 0.01
    // left with a frame of 0.02 gives 0, not a negative time.
    if (isFreeMode || EditorLevel)
        time += dt;
    else if (time > 0.0f)
        time = std::max(0.0f, time - dt);

    // isFail makes this fire once per time-out; failAddTimeYes clears it and so arms it again.
    if (time <= 0.0f && !isFail && end_ != LevelEnd::Won) {
        isFail = true;
        SetTimeScale(0.0f);
        hasFail();
    }
    // Adds up the time spent in the cab view for the mission state.
    if (ingameMission && ActiveCameraPreset() == "FristCamera") ingameMission->firstCameraKeepTime += dt;
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) PlayNextMuisc();
    // Applied again every frame, so resuming takes clearing isPause as well as raising the time
    // scale.
    if (isPause) SetTimeScale(0.0f);
}

// ---- star tasks ----

InGameMission* CarParkGameRule::Mission(const char* caller, int index) {
    // Tasks are numbered 1 to 3. Null tells the caller to leave stars, messages and panel alone,
    // and the reason is logged under the caller's name.
    if (index < 1 || index > 3) {
        engine::LogWarning(std::string("CarParkGameRule.") + caller + ": no task " + std::to_string(index),
                           this);
        return nullptr;
    }
    if (!ingameMission) {
        engine::LogError(std::string("CarParkGameRule.") + caller + ": no mission state", this);
        return nullptr;
    }
    // Stars still count in the slow motion after the win; the result is settled once the win
    // panel has read them or the level has failed, and a detector firing late changes nothing.
    if (end_ == LevelEnd::Failed || (end_ == LevelEnd::Won && starsSettled_)) {
        engine::Log(std::string("CarParkGameRule.") + caller + ": the level has " + EndName(end_) +
                        ", task " + std::to_string(index) + " stays as it was",
                    this);
        return nullptr;
    }
    return ingameMission.get();
}

void CarParkGameRule::CompleteInGameMission(int index) {
    InGameMission* mission = Mission("CompleteInGameMission", index);
    if (!mission) return;
    // The star changes first, so that FreashStars and the task panel work from the new state.
    mission->OpenStar(index);
    ShowTaskMessage(mission->SucceedInfo(index), true);
    mission->FreashStars();
    if (taskpanel) taskpanel->showMissionComplete(index);
}

// Mirrors CompleteInGameMission: the star is closed, and the same checks in Mission apply, so a
// settled win cannot lose a star.
void CarParkGameRule::FailInGameMission(int index) {
    InGameMission* mission = Mission("FailInGameMission", index);
    if (!mission) return;
    mission->CloseStar(index);
    ShowTaskMessage(mission->FailInfo(index), false);
    mission->FreashStars();
    if (taskpanel) taskpanel->showMissionFail(index);
}

// The line also goes to the log: a headless run shows its level's flow there.
void CarParkGameRule::ShowTaskMessage(const std::string& text, bool succeeded) {
    engine::Log(std::string(succeeded ? "Task done: " : "Task failed: ") + text, this);
    if (uiCtrl) uiCtrl->ShowMissionInfo(text, succeeded);
}

// ---- time-out, fail, accident ----

void CarParkGameRule::hasFail() {
    // A win stands even if the clock runs out during its slow motion.
    if (end_ == LevelEnd::Won) {
        engine::Log("CarParkGameRule: the level is won, the time-out is ignored", this);
        return;
    }
    isFail = true;
    end_ = LevelEnd::Failed;
    if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
    SoundSetting::PlaySound("TimeOut");
    // Replaces a fail step still waiting, so repeated calls do not open the panel twice.
    pendingFail_.Kill();
    // The message stays up for one second before the panel; coming from Update, the game is
    // already frozen at this point.
    pendingFail_ = After(1.0f, [this] { ShowFail(); });
}

void CarParkGameRule::ShowFail() {
    if (end_ == LevelEnd::Won) return;
    // CannotPlay and the accident flow also arrive here, so the state is set again and not
    // assumed.
    end_ = LevelEnd::Failed;
    OfferInterstitial();
    SetTimeScale(0.0f);
    // Without this flag, a later change of the time scale would set the game moving behind the
    // panel.
    isPause = true;
    if (uiCtrl) uiCtrl->OpenFail();
    SoundSetting::StopMusic();
    SoundSetting::PlaySound("Fail");
}

void CarParkGameRule::failAddTimeYes() {
    // Only a failure of a level that was really running can be revived.
    if (end_ != LevelEnd::Failed || cannotPlay_) {
        engine::LogWarning("CarParkGameRule.failAddTimeYes: nothing to add time to", this);
        return;
    }
    std::shared_ptr<LevelData> record = nowLevelData();
    // The full level time is added to what is left: with a 90 second record, a time-out resumes at
    // 90, and an accident with 30 seconds left resumes at 120. Without a record nothing is added.
    time += record ? record->Time.get() : 0.0f;
    OfferInterstitial();
    // The failure may still be waiting to open its panel; it must not do so after play resumes.
    pendingFail_.Kill();
    // All three have to be reset: isFail arms the time-out again, isPause would freeze the game on
    // the next frame, and end_ must be None for a win or a pause to be accepted.
    isFail = false;
    isPause = false;
    end_ = LevelEnd::None;
    RestoreViewBeforeAccident();
    if (uiCtrl) uiCtrl->CloseFail();
    SetTimeScale(1.0f);
}

void CarParkGameRule::RestoreViewBeforeAccident() {
    // A time-out does not move the camera, so there is nothing to restore after one.
    if (!accidentView_) return;
    engine::Destroy(accidentView_.get());
    accidentView_.reset();
    // Restored even without a rig, because ActiveCameraPreset answers from this name then.
    lastPresetAsked_ = presetAskedBeforeAccident_;
    SmoothFollow* rig = Rig();
    if (!rig) return;
    // If the old target no longer exists, the camera goes back to the vehicle.
    rig->ChangeTargetNow(targetBeforeAccident_ ? targetBeforeAccident_.get()
                                               : (vehicle_ ? vehicle_->transform() : nullptr));
    if (presetBeforeAccident_) rig->ChangeCamera(presetBeforeAccident_, false);
}

// Declining runs the time-out again: its message, its sound and, a second later, the fail panel.
void CarParkGameRule::failAddTimeNo() {
    hasFail();
}

void CarParkGameRule::CarDead() {
    if (end_ == LevelEnd::Won) {
        engine::Log("CarParkGameRule: the level is won, the accident is ignored", this);
        return;
    }
    // The accident is shown a second later. MissionComplete cancels this call by the same name, so
    // the two strings have to match.
    Invoke("DeadAndSetCameraFix", 1.0f);
}

void CarParkGameRule::DeadAndSetCameraFix() {
    if (end_ == LevelEnd::Won) return;
    end_ = LevelEnd::Failed;
    if (vehicle_) {
        if (accidentView_) {
            engine::Destroy(accidentView_.get());
        } else if (SmoothFollow* rig = Rig()) {  // a second accident keeps the level's own view
            // Saved before SwitchCamera below overwrites lastPresetAsked_;
            // RestoreViewBeforeAccident puts all three values back.
            targetBeforeAccident_ = rig->target;
            presetBeforeAccident_ = rig->nowFollowData;
            presetAskedBeforeAccident_ = lastPresetAsked_;
        }
        // The camera is tied to a fixed object at the vehicle's present pose, so it stays at the
        // scene while the vehicle goes on moving.
        accidentView_ = GameObject::Create("AccidentView");
        accidentView_->transform()->SetPositionAndRotation(vehicle_->transform()->position(),
                                                           vehicle_->transform()->rotation());
        if (SmoothFollow* rig = Rig()) rig->ChangeTargetNow(accidentView_->transform());
    }
    SwitchCamera("CarBack", true);
    // Comes after the switch, because it acts on whichever preset is active by then.
    if (SmoothFollow* rig = Rig(); rig && rig->nowFollowData) rig->nowFollowData->useShake = false;
    ShowOutSideOver();
}

void CarParkGameRule::ShowOutSideOver() {
    // Slow motion runs until the delayed step below, which waits two seconds.
    SetTimeScale(0.5f);
    if (uiCtrl) uiCtrl->ShowInfo("Accident!");
    SoundSetting::PlaySound("TimeOut");
    const bool freeRide = isFreeMode;
    pendingFail_.Kill();
    // A free ride has no fail panel; its accident leads to the result panel with the rewards
    // collected.
    pendingFail_ = After(2.0f, [this, freeRide] {
        if (freeRide)
            OnResult();
        else
            ShowFail();
    });
}

// ---- win ----

void CarParkGameRule::MissionComplete() {
    // The first ending counts: a level that has already failed cannot be won, and a second
    // completion does not pay twice.
    if (end_ != LevelEnd::None) {
        engine::Log(
            std::string("CarParkGameRule: the level has ") + EndName(end_) + ", MissionComplete is ignored",
            this);
        return;
    }
    end_ = LevelEnd::Won;
    pendingFail_.Kill();
    // An accident in the last second may still be waiting in CarDead's delayed call.
    CancelInvoke("DeadAndSetCameraFix");
    SetTimeScale(0.5f);
    SoundSetting::StopMusic();
    if (ingameMission) {
        // Finishing the level is itself the first star.
        ingameMission->star1 = true;
        ingameMission->FreashStars();
    }
    SoundSetting::PlaySound("LevelComplete");
    // For these two seconds Mission still accepts tasks 2 and 3, so stars can be won or lost until
    // ShowWinUI begins.
    After(2.0f, [this] { ShowWinUI(); });
}

void CarParkGameRule::ShowWinUI() {
    // Set before the stars are read, so nothing can alter them between the payout and the panel.
    starsSettled_ = true;
    if (uiCtrl && uiCtrl->cupRoot) uiCtrl->cupRoot->SetActive(false);
    OfferInterstitial();
    SetTimeScale(0.0f);
    isPause = true;
    if (uiCtrl) uiCtrl->OpenWin();
    // Everything is hidden first; the steps below then reveal only what was earned, each at its
    // own time.
    for (const char* name : {"winOver", "winOverButton", "Star1", "Star2", "Star3"})
        UITween::SetTweenHide(name);

    // Without mission state, a win is worth the first star alone.
    std::array<bool, 3> stars = {true, false, false};
    if (ingameMission) stars = {ingameMission->star1, ingameMission->star2, ingameMission->star3};
    std::shared_ptr<LevelData> record = nowLevelData();
    if (!record) engine::LogError("CarParkGameRule: no level record, the win pays nothing", this);
    // The whole result (stars, first-time flags, the next level, the money) is stored here, as one
    // write: a kill can never keep the flags without the money. Everything after only shows it.
    WinPayout payout;
    {
        // The transaction ends with this block, while payout lives outside it for the display
        // steps.
        engine::PrefsTransaction result;
        payout = WinPayout::Settle(record.get(), stars);
        Main::Sington()->SetNextLevelUnlock();
        Main::Sington()->GetUserData()->money += payout.total();
    }
    // The panel uses the star's number and the sound uses its place in the row: earned stars 1 and
    // 3 show Star1 and Star3 but play level_star1 and level_star2.
    for (size_t i = 0; i < payout.earned.size(); ++i) {
        UITween::ShowTween("Star" + std::to_string(payout.earned[i]));
        SoundSetting::PlaySound("level_star" + std::to_string(i + 1), 1.0f, 1.0f, 1.0f);
    }
    if (payout.cup) After(payout.cupDelay, [this] { PlayGetCupAnim(); });
    if (uiCtrl) uiCtrl->SetWinInfo(payout.bonus[0], payout.bonus[1], payout.bonus[2]);

    After(payout.winOverDelay, [] { UITween::ShowTween("winOver"); });
    // Asked after the result is stored, so the tip can take a newly unlocked level into account.
    FreshTip();
    std::string levelId = std::to_string(LevelNumber());
    // The buttons come last, one second after "winOver" and only once the rating handler calls
    // back; a winOverDelay of 3 puts that step at 4 seconds. The level id is copied now, so a
    // later change of level does not affect it.
    After(payout.winOverDelay + 1.0f, [levelId] {
        RatemeLevelHandler::GetInstance()->CompleteLevel(levelId,
                                                         [] { UITween::ShowTween("winOverButton"); });
    });
}

void CarParkGameRule::FreshTip() {
    SetActiveIfDifferent(freeModeTip.get(), Seams().ShowCanPlayFreeMode());
}

void CarParkGameRule::PlayGetCupAnim() {
    GameObject* cup = uiCtrl ? uiCtrl->cupRoot.get() : nullptr;
    if (!cup) {
        engine::LogWarning("CarParkGameRule: no cup on the win panel", this);
        return;
    }
    cup->SetActive(true);
    // Starts at 100 times its size and shrinks to 1 in 0.2 seconds, so the cup seems to slam onto
    // the panel.
    cup->transform()->SetLocalScale(Vector3::one() * 100.0f);
    engine::Ref<GameObject> cupRef(cup);
    kits::TweenScale(cup->transform(), 1.0f, 0.2f).SetUpdate(true).SetOwner(this).OnComplete([this, cupRef] {
        SoundSetting::PlaySound("VS");
        // The cup can be destroyed during the tween; only the sound plays then.
        if (!cupRef) return;
        cupRef->SetActive(true);
        if (uiCtrl && uiCtrl->starRoot) uiCtrl->starRoot->SetActive(false);
        Seams().PlayCelebration(cupRef->transform()->position(), transform());
    });
}

void CarParkGameRule::OnResult() {
    // The result panel opens once per level object, however many accidents follow.
    if (!showOnce) return;
    showOnce = false;
    OfferInterstitial();
    std::string info =
        " x" + std::to_string(freeModeCheckPointNumber) + "  x" + std::to_string(freeModeMissionReward);
    // Seven checkpoints at a reward of 50 show " x7  x50" and a total of 350.
    std::string total = std::to_string(freeModeCheckPointNumber * freeModeMissionReward);
    if (uiCtrl) uiCtrl->ShowResult(info, total, total);
}

// ---- rewards ----

void CarParkGameRule::CheckPointEnter() {
    // Free rides use their own reward and counters; a normal level pays checkPointReward and keeps
    // no count.
    if (Seams().IsFreeMode()) {
        ShowFreeModeReward(freeModeMissionReward);
        return;
    }
    const int reward = checkPointReward;
    engine::Log("CheckPointEnter: +" + std::to_string(reward), this);
    if (getRewardText) getRewardText->text = "+" + std::to_string(reward);
    // Paid and stored now; the label only shows it arriving.
    RewardResponses::Credit(reward);
    // The sound waits until the label has arrived; without a label the delay is 0.
    After(PlayRewardLabel(), [] { SoundSetting::PlaySound("Buy"); });
}

// Starts the flying label and returns its length in seconds, so callers can time the next step to
// its end.
float CarParkGameRule::PlayRewardLabel() {
    GetRewardAnim* label = cashAnim ? cashAnim->GetComponent<GetRewardAnim>() : nullptr;
    if (!label) return 0.0f;
    label->PlayAnim();
    return label->animTime;
}

// The money is credited at once, while the counters behind the result panel and the HUD total rise
// only when the label has finished.
void CarParkGameRule::ShowFreeModeReward(int rewardCount) {
    engine::Log("Free-ride reward: +" + std::to_string(rewardCount), this);
    if (getRewardText) getRewardText->text = "+" + std::to_string(rewardCount);
    RewardResponses::Credit(rewardCount);
    After(PlayRewardLabel(), [this] {
        SoundSetting::PlaySound("Buy");
        ++freeModeCheckPointNumber;
        freeModeCashReward_Total += freeModeReardRate;
        if (uiCtrl) uiCtrl->FreshMoney(freeModeCashReward_Total);
    });
}

void CarParkGameRule::ShowFreeModeMissionReward() {
    ShowFreeModeReward(freeModeMissionReward);
}

// ---- pause and result buttons ----

void CarParkGameRule::ShowPause() {
    // Over a win or fail panel a pause would let its close set the game running again.
    if (end_ != LevelEnd::None) return;
    // No pause while the vehicle is not under the player's control; a missing controller does not
    // block it.
    if (userCar && !userCar->canControl) return;
    OfferInterstitial();
    SetTimeScale(0.0f);
    isPause = true;
    if (uiCtrl) uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    // Once the level has ended, closing the pause panel must not start the clock again.
    if (end_ != LevelEnd::None) return;
    isPause = false;
    SetTimeScale(1.0f);
    // A control held when the pause began would otherwise still count as pressed.
    DpadAxis::ForceReleaseAllItems();
    if (uiCtrl) uiCtrl->ClosePause();
}

void CarParkGameRule::OnMenu() {
    // The pause and result panels leave the time scale at 0, so it is restored before the scene
    // changes.
    SetTimeScale(1.0f);
    Loading::LoadScene("Cover", "Loading");
}

void CarParkGameRule::OnLevelSelect() {
    SetTimeScale(1.0f);
    Loading::LoadScene("Garage", "Loading");
}

void CarParkGameRule::OnNextLevel() {
    // After the last level there is nothing to move on to, so the menu opens and nowlevel stays as
    // it is.
    if (Main::Sington()->IsLastLevel()) {
        Loading::LoadScene("Cover", "Loading");
        return;
    }
    Main::Sington()->GetUserData()->nowlevel += 1;
    Loading::LoadScene("Garage", "Loading");
}

void CarParkGameRule::OnReset() {
    PPSystem* stamina = PPSystem::Instance();
    // A retry needs at least one point of stamina; with none, or without a stamina system, the
    // refill dialog opens.
    if (stamina && stamina->nowPP > 0) {
        SetTimeScale(1.0f);
        Loading::LoadScene(engine::SceneManager::GetActiveScene().name, "Loading");
        return;
    }
    // No stamina left: the refill dialog, whose refill by video retries the level.
    engine::Ref<CarParkGameRule> self(this);
    // The callback goes through OnReset again and so checks the stamina afresh. The reference
    // covers the level being left while the dialog is open.
    PPAdderCanvas::Open([self] {
        if (self) self->OnReset();
    });
}

void CarParkGameRule::showTaskPanel() {
    if (taskpanel) taskpanel->showTaskPanel();
    UITween::ShowTween("taskPanel");
}

void CarParkGameRule::closeTaskPanel() {
    UITween::HideTween("taskPanel");
}

void CarParkGameRule::CheckLowOil() {
    SoundSetting::PlaySound("LowOil");
    Seams().Vibrate();
}

// Ends the warning sound that CheckLowOil starts, with the same vibration.
void CarParkGameRule::StopSound() {
    SoundSetting::StopSound("LowOil");
    Seams().Vibrate();
}

// ---- cameras ----

std::string CarParkGameRule::ActiveCameraPreset() {
    SmoothFollow* rig = Rig();
    // The rig's live preset comes first; without one, the last requested name stands in, so
    // comparisons by name still work.
    return rig && rig->nowFollowData ? rig->nowFollowData->name : lastPresetAsked_;
}

void CarParkGameRule::SwitchCamera(const std::string& preset, bool smooth) {
    // Noted even when there is no rig to switch.
    lastPresetAsked_ = preset;
    if (SmoothFollow* rig = Rig()) rig->ChangeCameraByName(preset, smooth);
}

// Takes the button's object, and the button's buttonName is the preset to switch to. An object
// without a TwoStateButton changes nothing.
void CarParkGameRule::ChangeCameraByName(GameObject* button) {
    TwoStateButton* chosen = button ? button->GetComponent<TwoStateButton>() : nullptr;
    if (!chosen) {
        engine::LogWarning("CarParkGameRule.ChangeCameraByName: not a camera button", this);
        return;
    }
    // All buttons are reset before the chosen one is marked, so no earlier choice stays
    // highlighted.
    if (uiCtrl)
        for (const auto& other : uiCtrl->cameraButtons)
            if (other) other->ChangeToNormal();
    nowCameraName = chosen->buttonName;
    chosen->ChangeToSelect();
    SwitchCamera(nowCameraName, true);
    // The cab view needs more than a camera switch: the vehicle's cab control is told, and the
    // arrow inside the cab is shown or hidden to match.
    const bool cab = nowCameraName == "FristCamera";
    if (CarMachineCtrl* cabCtrl =
            vehicle_ ? vehicle_->GetComponentInChildren<CarMachineCtrl>(true) : nullptr) {
        if (cab)
            cabCtrl->SetFristCamera();
        else
            cabCtrl->SetNoFristCamera();
    }
    if (cab)
        UITween::ShowTween("ArrowInCab");
    else
        UITween::HideTween("ArrowInCab");
}

TwoStateButton* CarParkGameRule::BackCameraButton(const char* caller) {
    // The back camera is found by position, index 3, so reordering the HUD's buttons would change
    // which one this returns.
    if (!uiCtrl || uiCtrl->cameraButtons.size() < 4 || !uiCtrl->cameraButtons[3]) {
        engine::LogWarning(std::string("CarParkGameRule: ") + caller +
                               ": the HUD has no fourth camera button (the back camera)",
                           this);
        return nullptr;
    }
    return uiCtrl->cameraButtons[3].get();
}

void CarParkGameRule::ChangeBackCameraFar() {
    TwoStateButton* back = BackCameraButton("ChangeBackCameraFar");
    if (!back) return;
    // The button is renamed even when another view is active, so its next press picks the far
    // preset; the camera moves now only if the near back view is showing.
    back->buttonName = "CarBack2";
    if (ActiveCameraPreset() == "CarBack") ChangeCameraByName(back->gameObject());
}

void CarParkGameRule::ChangeBackCameraNear() {
    TwoStateButton* back = BackCameraButton("ChangeBackCameraNear");
    if (!back) return;
    // The reverse of ChangeBackCameraFar: a view already on "CarBack2" returns to "CarBack" at
    // once, and other views are left alone.
    back->buttonName = "CarBack";
    if (ActiveCameraPreset() == "CarBack2") ChangeCameraByName(back->gameObject());
}

// Only sets the flag on the follow camera's tilt component; without that component the call does
// nothing.
void CarParkGameRule::ChangeBackCameraAngle45() {
    if (CarBackCameraDeal* tilt = followCamera ? followCamera->GetComponent<CarBackCameraDeal>() : nullptr)
        tilt->useAngel = true;
}

void CarParkGameRule::ChangeBackCameraAngle0() {
    if (CarBackCameraDeal* tilt = followCamera ? followCamera->GetComponent<CarBackCameraDeal>() : nullptr)
        tilt->useAngel = false;
}

// ---- arrow, radio, tunnels ----

void CarParkGameRule::FreashLookTarget() {
    if (!arrow || !ingameMission || !vehicle_) return;
    arrow->lookTarget = ingameMission->GetNearestTarget(vehicle_->transform(), arrowLookOther);
    // When no other target is left, the arrow returns to the main one. It has no target until the
    // next refresh, up to a second later.
    if (arrowLookOther && !arrow->lookTarget) ChangeToLookMain();
}

// Green marks the main target and red the other kind; the flag tells FreashLookTarget which kind
// to search for.
void CarParkGameRule::ChangeToLookMain() {
    if (arrow) arrow->ChangeColor(engine::Color::green());
    arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
    if (arrow) arrow->ChangeColor(engine::Color::red());
    arrowLookOther = true;
}

// Steps through the channels and then to silence. From -1 with three clips, calls give "Radio 1",
// "Radio 2" and "Radio 3"; the fourth stops the music, returns an empty name and goes back to -1.
std::string CarParkGameRule::PlayNextMuisc() {
    nowMuiscIndex += 1;
    if (nowMuiscIndex >= 0 && nowMuiscIndex < static_cast<int>(MusicList.size())) {
        // The silent step before the first channel stopped the music, so it is started again
        // before the clip is chosen.
        if (nowMuiscIndex == 0) SoundSetting::PlayMusic("InGame");
        SoundSetting::PlayPlaylistClip(MusicList[nowMuiscIndex]);
        return "Radio " + std::to_string(nowMuiscIndex + 1);
    }
    SoundSetting::StopMusic();
    nowMuiscIndex = -1;
    return {};
}

// Only the rainy preset shows rain, so only it has rain to hide in a tunnel.
void CarParkGameRule::OpenTubeMode() {
    if (!sceneChanger || sceneChanger->nowWeaher != 3) return;
    SetActiveIfDifferent(sceneChanger->rain.get(), false);
}

// Brings back the rain that OpenTubeMode hid, under the same condition, so other weather does not
// gain rain at a tunnel's end.
void CarParkGameRule::CloseTubeMode() {
    if (!sceneChanger || sceneChanger->nowWeaher != 3) return;
    SetActiveIfDifferent(sceneChanger->rain.get(), true);
}

// ---- putting the vehicle back ----

void CarParkGameRule::ResetCarPosition() {
    StartCoroutine(SetCarPosition());
}

void CarParkGameRule::SetCarPositionByName() {
    ResetCarPosition();
}

engine::Routine CarParkGameRule::SetCarPosition() {
    // A second request during the fade would move the vehicle twice, so it is dropped.
    if (resetting_) {
        engine::Log("CarParkGameRule: the vehicle is already being put back", this);
        co_return;
    }
    if (!vehicle_) {
        engine::LogWarning("CarParkGameRule: no vehicle to put back", this);
        co_return;
    }
    // Cleared however the routine ends, stopped with its object included.
    struct Running {
        // Held as a reference because the routine's frame may be destroyed after the rule itself.
        engine::Ref<CarParkGameRule> rule;
        ~Running() {
            if (rule) rule->resetting_ = false;
        }
    } running{this};
    // Raised only after the early exits, and the guard is created after them too, so a refused
    // second call cannot clear the first one's flag.
    resetting_ = true;

    // Checked again after each wait, as the vehicle may be destroyed in between.
    engine::Ref<GameObject> car = vehicle_;
    FadeEffect::DoFade(0.5f, gameObject(), "SetCarPosition", 0.5f);
    // Matches the half-second fade, so the jump happens behind the dark screen.
    co_await engine::WaitForSeconds(0.5f);
    if (!car) co_return;
    engine::Transform* pose = car->transform();
    // Vehicle and hooked body are first moved 1000 units away along their own up axes, and the
    // traffic is cleared while they are out of the road.
    pose->SetPosition(pose->position() + pose->up() * 1000.0f);
    engine::Ref<GameObject> body(HookedBody(car.get()));
    if (body)
        body->transform()->SetPosition(body->transform()->position() + body->transform()->up() * 1000.0f);
    co_await engine::WaitForSeconds(0.1f);
    if (!car) co_return;

    if (trafficSystem) trafficSystem->ClearCars();
    engine::Rigidbody* rigid = VehicleBody();
    if (rigid) {
        // Kinematic while it is placed, so physics cannot push it; CarSetPoint releases it.
        rigid->SetIsKinematic(true);
        rigid->SetAngularVelocity(Vector3::zero());
    }
    Vector3 position = spawnPosition_;
    Vector3 euler = spawnEulerAngles_;
    // The traffic system's remembered pose takes precedence over the spawn pose.
    if (trafficSystem) {
        position = trafficSystem->oldCarPosition;
        euler = trafficSystem->oldCarAngle;
    }
    pose->SetPosition(position);
    // The first lift uses the vehicle's present up axis and the second, after the rotation, the
    // restored one. If both point straight up, it ends 3 units above the stored position and drops
    // onto the road.
    pose->SetPosition(pose->position() + pose->up() * 2.0f);
    pose->SetEulerAngles(euler);
    pose->SetPosition(pose->position() + pose->up() * 1.0f);
    // The hooked body follows only now, because the "Connect" point moves with the vehicle and has
    // to be read from its final pose. Without that point, the vehicle's own position is used.
    if (body) {
        engine::Transform* connect = pose->Find("Connect");
        body->transform()->SetPosition(connect ? connect->position() : pose->position());
        body->transform()->SetEulerAngles(pose->eulerAngles());
        if (auto* bodyRigid = body->GetComponent<engine::Rigidbody>()) {
            bodyRigid->SetAngularVelocity(Vector3::zero());
            bodyRigid->SetVelocity(Vector3::zero());
        }
    }
    if (rigid) rigid->SetAngularVelocity(Vector3::zero());
    // A short pause with the vehicle held in place before CarSetPoint lets it go.
    co_await engine::WaitForSeconds(0.1f);
    if (car) CarSetPoint();
}

// Makes the vehicle dynamic again and then zeroes its velocity, so that it starts from rest; the
// hooked body is stopped too, or it would pull on the coupling.
void CarParkGameRule::CarSetPoint() {
    if (engine::Rigidbody* rigid = VehicleBody()) {
        rigid->SetIsKinematic(false);
        rigid->SetVelocity(Vector3::zero());
    }
    GameObject* body = HookedBody(vehicle_.get());
    if (auto* bodyRigid = body ? body->GetComponent<engine::Rigidbody>() : nullptr)
        bodyRigid->SetVelocity(Vector3::zero());
}

// The names given to Invoke, InvokeRepeating and AddObserver above are registered here as well, so
// renaming a method means changing both places.
void CarParkGameRule::Describe(engine::TypeBuilder<CarParkGameRule>& t) {
    t.Base<engine::Script>();
    t.Field("followCamera", &CarParkGameRule::followCamera);
    t.Field("trafficSystem", &CarParkGameRule::trafficSystem);
    t.Field("sceneChanger", &CarParkGameRule::sceneChanger);
    t.Field("ingameMission", &CarParkGameRule::ingameMission);
    t.Field("arrow", &CarParkGameRule::arrow);
    t.Field("uiCtrl", &CarParkGameRule::uiCtrl);
    t.Field("taskpanel", &CarParkGameRule::taskpanel);
    t.Field("MusicList", &CarParkGameRule::MusicList);
    t.Field("EditorLevel", &CarParkGameRule::EditorLevel);
    t.Field("freeModeTip", &CarParkGameRule::freeModeTip);
    t.Field("oilButton", &CarParkGameRule::oilButton);
    t.Field("treeStars", &CarParkGameRule::treeStars);
    t.Field("startBlack", &CarParkGameRule::startBlack);
    t.Field("cashAnim", &CarParkGameRule::cashAnim);
    t.Field("getRewardText", &CarParkGameRule::getRewardText);
    t.Field("time", &CarParkGameRule::time);
    t.Field("isFail", &CarParkGameRule::isFail);
    t.Field("isPause", &CarParkGameRule::isPause);
    t.Field("isFreeMode", &CarParkGameRule::isFreeMode);
    t.Field("nowCameraName", &CarParkGameRule::nowCameraName);
    t.Field("arrowLookOther", &CarParkGameRule::arrowLookOther);
    t.Field("nowMuiscIndex", &CarParkGameRule::nowMuiscIndex);
    t.Field("checkPointReward", &CarParkGameRule::checkPointReward);
    t.Field("freeModeMissionReward", &CarParkGameRule::freeModeMissionReward);
    t.Field("freeModeReardRate", &CarParkGameRule::freeModeReardRate);
    t.Field("freeModeCheckPointNumber", &CarParkGameRule::freeModeCheckPointNumber);
    t.Field("freeModeCashReward_Total", &CarParkGameRule::freeModeCashReward_Total);
    t.Field("showOnce", &CarParkGameRule::showOnce);

    t.Method("CompleteInGameMission", &CarParkGameRule::CompleteInGameMission);
    t.Method("FailInGameMission", &CarParkGameRule::FailInGameMission);
    t.Method("MissionComplete", &CarParkGameRule::MissionComplete);
    t.Method("CarDead", &CarParkGameRule::CarDead);
    t.Method("ChangeToLookMain", &CarParkGameRule::ChangeToLookMain);
    t.Method("ChangeToLookOther", &CarParkGameRule::ChangeToLookOther);
    t.Method("OpenTubeMode", &CarParkGameRule::OpenTubeMode);
    t.Method("CloseTubeMode", &CarParkGameRule::CloseTubeMode);
    t.Method("ChangeBackCameraFar", &CarParkGameRule::ChangeBackCameraFar);
    t.Method("ChangeBackCameraNear", &CarParkGameRule::ChangeBackCameraNear);
    t.Method("ChangeBackCameraAngle45", &CarParkGameRule::ChangeBackCameraAngle45);
    t.Method("ChangeBackCameraAngle0", &CarParkGameRule::ChangeBackCameraAngle0);
    t.Method("CheckPointEnter", &CarParkGameRule::CheckPointEnter);
    t.Method("ShowFreeModeMissionReward", &CarParkGameRule::ShowFreeModeMissionReward);
    t.Method("ShowPause", &CarParkGameRule::ShowPause);
    t.Method("HidePause", &CarParkGameRule::HidePause);
    t.Method("OnMenu", &CarParkGameRule::OnMenu);
    t.Method("OnLevelSelect", &CarParkGameRule::OnLevelSelect);
    t.Method("OnNextLevel", &CarParkGameRule::OnNextLevel);
    t.Method("OnReset", &CarParkGameRule::OnReset);
    t.Method("failAddTimeYes", &CarParkGameRule::failAddTimeYes);
    t.Method("failAddTimeNo", &CarParkGameRule::failAddTimeNo);
    t.Method("showTaskPanel", &CarParkGameRule::showTaskPanel);
    t.Method("closeTaskPanel", &CarParkGameRule::closeTaskPanel);
    t.Method("ChangeCameraByName", &CarParkGameRule::ChangeCameraByName);
    t.Method("ResetCarPosition", &CarParkGameRule::ResetCarPosition);
    t.Method("CheckLowOil", &CarParkGameRule::CheckLowOil);
    t.Method("StopSound", &CarParkGameRule::StopSound);
    t.Method("PlayMusic", &CarParkGameRule::PlayMusic);
    t.Method("FreashLookTarget", &CarParkGameRule::FreashLookTarget);
    t.Method("DeadAndSetCameraFix", &CarParkGameRule::DeadAndSetCameraFix);
    t.Method("CarSetPoint", &CarParkGameRule::CarSetPoint);
    // Registered through the plain wrapper, since SetCarPosition itself returns a routine that has
    // to be started with StartCoroutine.
    t.Method("SetCarPosition", &CarParkGameRule::SetCarPositionByName);
    t.Method("OnResult", &CarParkGameRule::OnResult);
}
