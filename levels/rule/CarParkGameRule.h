#pragma once
// The level rule of the driving scene, reached by mission nodes, detectors, triggers and the cab
// through `LevelRuleLink`. It loads the level template and the player's vehicle, counts the level clock down
// (career) or up (free ride and levels built into the scene), turns the main mission's completion
// into the win sequence and a time-out or an accident into the fail sequence, runs pause and the
// result buttons, and drives the HUD, the follow camera, the mission arrow and the radio.
//
// A level ends once: after a win has started nothing fails it any more and no second win pays
// again; after a failure no win comes, unless time was added and the level runs again. Star tasks
// still change in the slow motion between the win and its panel, which reads them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "kits/tween/Tween.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"

namespace engine {
class CanvasGroup;
class Rigidbody;
class Text;
}  // namespace engine
namespace kits {
class CarController;
}
class CarParkUICtrl;
class EasyTrafficSystem;
class SceneChanger;
class MissionArrow;
class SmoothFollow;
struct SmoothFollowData;
class TaskPlanel;
class TwoStateButton;

class CarParkGameRule : public engine::Script, public LevelRuleLink {
public:
    enum class LevelEnd { None, Won, Failed };

    // The running rule; empty outside the driving scene.
    static inline engine::Ref<CarParkGameRule> single;
    // Makes this rule the running level (its Awake does; tests of a rule that never wakes too).
    void BecomeRunningLevel();

    // Scene references.
    engine::Ref<SmoothFollow> followCamera;
    // The scene's traffic; a level template with traffic of its own replaces it when it loads.
    engine::Ref<EasyTrafficSystem> trafficSystem;  // also holds the respawn point
    engine::Ref<SceneChanger> sceneChanger;         // the scene's weather
    engine::Ref<InGameMission> ingameMission;
    engine::Ref<MissionArrow> arrow;
    engine::Ref<CarParkUICtrl> uiCtrl;
    engine::Ref<TaskPlanel> taskpanel;
    std::vector<std::string> MusicList;  // radio clips, in playing order
    bool EditorLevel = false;            // the level is built into the scene: nothing loaded, clock counts up
    engine::Ref<engine::GameObject> freeModeTip;
    engine::Ref<engine::GameObject> oilButton;
    engine::Ref<engine::GameObject> treeStars;
    engine::Ref<engine::CanvasGroup> startBlack;
    engine::Ref<engine::GameObject> cashAnim;  // the flying reward label
    engine::Ref<engine::Text> getRewardText;

    // State and tunables.
    float time = 100.0f;   // remaining seconds in career, elapsed in free ride and editor levels
    bool isFail = false;   // a time-out was reported and not yet made good
    bool isPause = false;  // a pause, fail or win panel is up: game time stands
    bool isFreeMode = false;
    engine::Ref<kits::CarController> userCar;
    std::string nowCameraName;
    bool arrowLookOther = false;
    int nowMuiscIndex = 0;  // -1 once the radio was switched off
    int checkPointReward = 40;
    int freeModeMissionReward = 200;
    int freeModeReardRate = 200;
    int freeModeCheckPointNumber = 0;
    int freeModeCashReward_Total = 0;
    bool showOnce = true;  // the free-ride result has not been shown yet

    // The record of the current level, fetched on first use and kept while it exists.
    std::shared_ptr<LevelData> nowLevelData();
    // The player's vehicle made at level start.
    engine::GameObject* vehicle() const { return vehicle_.get(); }
    LevelEnd levelEnd() const { return end_; }
    bool IsResetting() const { return resetting_; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Star task `index` (1 to 3) won or lost: the star flag, the task message and the star icons.
    void CompleteInGameMission(int index);
    void FailInGameMission(int index);
    // The notification "MissionComplete": the win sequence.
    void MissionComplete();
    // A dead zone: the accident sequence, after 1 s of game time.
    void CarDead();
    void ChangeToLookMain();
    void ChangeToLookOther();
    void OpenTubeMode();
    void CloseTubeMode();
    void ChangeBackCameraFar();
    void ChangeBackCameraNear();
    void ChangeBackCameraAngle45() override;
    void ChangeBackCameraAngle0() override;
    void CheckPointEnter();
    void ShowFreeModeMissionReward();
    void ShowFreeModeReward(int rewardCount);
    // Steps the radio: "Radio N", or empty once it is switched off.
    std::string PlayNextMuisc();
    // A new reset routine for the caller to start on the rule; it does nothing while another runs.
    engine::Routine SetCarPosition();

    // HUD controls.
    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnNextLevel();
    void OnReset();
    void failAddTimeYes();
    void failAddTimeNo();
    void showTaskPanel();
    void closeTaskPanel();
    // Each camera button passes its own object.
    void ChangeCameraByName(engine::GameObject* button);
    void ResetCarPosition();
    void CheckLowOil();
    void StopSound();

    // Steps of the sequences, also called by name.
    void PlayMusic();
    void FreashLookTarget();
    void DeadAndSetCameraFix();
    void CarSetPoint();
    void ShowFail();
    void ShowWinUI();
    void PlayGetCupAnim();
    void OnResult();

    static void Describe(engine::TypeBuilder<CarParkGameRule>& t);

    // The door's questions.
    SmoothFollow* FollowCamera() override;
    kits::CarController* PlayerCar() override;
    std::string NextRadioChannel() override;
    void ResetVehicle() override;

private:
    InGameMission* RunningMission() override;
    engine::GameObject* RunningVehicle() override;

    InGameMission* Mission(const char* caller, int index);
    void ShowTaskMessage(const std::string& text, bool succeeded);
    bool LoadLevel();
    bool LoadVehicle();
    // The level cannot be played: the fail panel in a career level with a HUD, else the menu.
    void CannotPlay(const std::string& why);
    // The time-out report (and the add-time "no").
    void hasFail();
    void ShowOutSideOver();
    void FreshTip();
    std::string ActiveCameraPreset();
    SmoothFollow* Rig() const;
    void SwitchCamera(const std::string& preset, bool smooth);
    TwoStateButton* BackCameraButton(const char* caller);
    // Calls `step` after `seconds` of real time while the rule lives.
    kits::Tween After(float seconds, std::function<void()> step);
    // Starts the reward label's flight; the seconds it takes (0 without a label).
    float PlayRewardLabel();
    static void OfferInterstitial();
    static void SetTimeScale(float scale);
    int LevelNumber();
    // The fade's call-back at full black; it only starts a reset when none is running.
    void SetCarPositionByName();
    engine::Rigidbody* VehicleBody() const;
    // The view an accident replaces, back when added time resumes the level.
    void RestoreViewBeforeAccident();

    std::shared_ptr<LevelData> levelData_;
    engine::Ref<engine::GameObject> vehicle_;
    engine::Ref<engine::GameObject> accidentView_;
    engine::Ref<engine::Transform> targetBeforeAccident_;
    std::shared_ptr<SmoothFollowData> presetBeforeAccident_;
    std::string presetAskedBeforeAccident_;
    kits::Tween pendingFail_;
    std::string lastPresetAsked_;
    engine::Vector3 spawnPosition_;
    engine::Vector3 spawnEulerAngles_;
    LevelEnd end_ = LevelEnd::None;
    bool starsSettled_ = false;  // the win panel has read the star flags
    bool cannotPlay_ = false;
    bool resetting_ = false;
};
