#pragma once
// The driving scene's heads-up display: the level clock, the info line, the pause, fail and win
// panels with the star bonuses, the free-ride result and cash total, and the camera buttons. The
// level rule drives it; panels open and close through their named tweens.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/tween/Tween.h"

namespace engine {
class Text;
}
class CarParkGameRule;
class MissionInfoUI;
class TwoStateButton;

class CarParkUICtrl : public engine::Script {
public:
    // A closing panel stays up this long (real time) after its hide tween starts.
    static constexpr float kPanelCloseSeconds = 1.0f;

    engine::Ref<CarParkGameRule> gameRule;
    engine::Ref<MissionInfoUI> missionInfoUI;
    engine::Ref<engine::Text> gameTimeText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> failInfoText;
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> result;
    engine::Ref<engine::Text> Bonue1;
    engine::Ref<engine::Text> Bonus2;
    engine::Ref<engine::Text> Bonus3;
    engine::Ref<engine::Text> totalBonus;
    engine::Ref<TwoStateButton> yes1;
    engine::Ref<TwoStateButton> yes2;
    engine::Ref<TwoStateButton> yes3;
    engine::Ref<engine::GameObject> blackmask;
    bool isShowFail = false;  // the fail panel has been opened since the level (re)started
    // Each carries its camera preset in buttonName; the fourth is the back camera.
    std::vector<engine::Ref<TwoStateButton>> cameraButtons;
    engine::Ref<engine::Text> FreeModeInfo;
    engine::Ref<engine::Text> FreeModeReward;
    engine::Ref<engine::Text> FreeModeTotal;
    engine::Ref<engine::Text> nowMoneyText;
    engine::Ref<engine::GameObject> cupRoot;
    engine::Ref<engine::GameObject> starRoot;

    void ShowInfo(const std::string& text);
    void ShowMissionInfo(const std::string& text, bool isSuccess);
    void OpenPause();
    void ClosePause();
    // Once per level: a second failure leaves the open panel alone.
    void OpenFail();
    // Puts the fail panel away after time was added, so the next time-out opens it again.
    void CloseFail();
    void OpenWin();
    void SetWinInfo(int bonus1, int bonus2, int bonus3);
    void ShowResult(const std::string& info, const std::string& rewardInfo, const std::string& total);
    void FreshMoney(int money);
    void FreashCtrl();

    // "mm:ss", whole seconds, at least two digits each; a negative clock reads 00:00.
    static std::string GetTimeString(float seconds);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CarParkUICtrl>& t);

private:
    // Switches the panel off once its hide had time to play; reopening it first cancels that.
    void CloseLater(const engine::Ref<engine::GameObject>& panel, kits::Tween& pending);

    kits::Tween pendingPauseClose_;
    kits::Tween pendingFailClose_;
};
