/*
 * Turns calls from the level rule into text and panel changes, and reads the clock by itself every
 * frame. Panels are switched on before their show tween starts; pause and fail close by a hide
 * tween followed by a delayed switch-off. Each of those two has its own pending tween, which
 * opening kills so that an old close can't shut a reopened panel. Missing labels and panels are
 * skipped, so a scene may leave them out.
 */
#include "levels/hud/CarParkUICtrl.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/hud/MissionInfoUI.h"
#include "ui/TwoStateButton.h"
#include "ui/UITween.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

std::string CarParkUICtrl::GetTimeString(float seconds) {
    if (!(seconds > 0.0f)) seconds = 0.0f;  // NaN too
    // Rounded down, and minutes do not roll over into hours: 125.7 gives 02:05 and 6000 gives
    // 100:00.
    long minutes = static_cast<long>(std::floor(seconds / 60.0f));
    long rest = static_cast<long>(std::floor(seconds - static_cast<float>(minutes) * 60.0f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes, rest);
    return buffer;
}

void CarParkUICtrl::Start() {
    if (blackmask) engine::Destroy(blackmask.get(), 0.5f);
    FreashCtrl();
    SetText(nowMoneyText, "0");
}

void CarParkUICtrl::Update() {
    if (gameRule) SetText(gameTimeText, GetTimeString(gameRule->time));
}

// The fail panel gets the same text, so when it opens it shows the latest info line.
void CarParkUICtrl::ShowInfo(const std::string& text) {
    SetText(infoText, text);
    SetText(failInfoText, text);
    UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::ShowMissionInfo(const std::string& text, bool isSuccess) {
    if (!missionInfoUI) {
        engine::LogWarning("CarParkUICtrl: no task message bar for \"" + text + "\"", this);
        return;
    }
    missionInfoUI->ShowInfo(text, isSuccess);
}

void CarParkUICtrl::OpenPause() {
    pendingPauseClose_.Kill();  // reopened before the last close took the panel away
    if (pause) pause->SetActive(true);
    UITween::ShowTween("Pause");
}

// Killing the earlier tween makes the delay count from the latest close. The callback holds its
// own Ref and tests it, as the panel may be gone by then, and the delay runs in real time so that
// it also ends while game time stands still.
void CarParkUICtrl::CloseLater(const engine::Ref<engine::GameObject>& panel, kits::Tween& pending) {
    pending.Kill();
    engine::Ref<engine::GameObject> target = panel;
    pending = kits::Tweens::DelayedCall(
                  kPanelCloseSeconds,
                  [target] {
                      if (target) target->SetActive(false);
                  },
                  true)
                  .SetOwner(this);
}

void CarParkUICtrl::ClosePause() {
    FreashCtrl();
    UITween::HideTween("Pause");
    CloseLater(pause, pendingPauseClose_);
}

// The flag makes repeated calls do nothing until CloseFail clears it. A close still pending is
// killed, or it would switch the reopened panel off within the second.
void CarParkUICtrl::OpenFail() {
    if (isShowFail) return;
    isShowFail = true;
    pendingFailClose_.Kill();
    if (fail) fail->SetActive(true);
    UITween::ShowTween("Fail");
}

void CarParkUICtrl::CloseFail() {
    isShowFail = false;
    UITween::HideTween("Fail");
    CloseLater(fail, pendingFailClose_);
}

void CarParkUICtrl::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
}

// Bonuses 100, 0 and 50 read +100, +0 and +50 with a total of 150, and the first and third marks
// are selected.
void CarParkUICtrl::SetWinInfo(int bonus1, int bonus2, int bonus3) {
    SetText(Bonue1, "+" + std::to_string(bonus1));
    SetText(Bonus2, "+" + std::to_string(bonus2));
    SetText(Bonus3, "+" + std::to_string(bonus3));
    SetText(totalBonus, std::to_string(bonus1 + bonus2 + bonus3));
    const std::pair<TwoStateButton*, int> marks[] = {
        {yes1.get(), bonus1}, {yes2.get(), bonus2}, {yes3.get(), bonus3}};
    for (const auto& [mark, bonus] : marks) {
        if (!mark) continue;
        if (bonus != 0)
            mark->ChangeToSelect();
        else
            mark->ChangeToNormal();
    }
}

void CarParkUICtrl::ShowResult(const std::string& info, const std::string& rewardInfo,
                               const std::string& total) {
    // The result panel shares the "win" tween with OpenWin, so the tween is set to hidden first
    // and shown once the panel is on.
    UITween::SetTweenHide("win");
    ClosePause();
    SetText(FreeModeInfo, info);
    SetText(FreeModeReward, rewardInfo);
    if (result) result->SetActive(true);
    UITween::ShowTween("win");
    SetText(FreeModeTotal, total);
}

void CarParkUICtrl::FreshMoney(int money) {
    SetText(nowMoneyText, std::to_string(money));
}

// Sent at Start and at each ClosePause, so listeners can update without this class knowing them.
void CarParkUICtrl::FreashCtrl() {
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreashCtrl");
}

// The pending close tweens are left out, since they are run-time state of this object.
void CarParkUICtrl::Describe(engine::TypeBuilder<CarParkUICtrl>& t) {
    t.Base<engine::Script>();
    t.Field("gameRule", &CarParkUICtrl::gameRule);
    t.Field("missionInfoUI", &CarParkUICtrl::missionInfoUI);
    t.Field("gameTimeText", &CarParkUICtrl::gameTimeText);
    t.Field("infoText", &CarParkUICtrl::infoText);
    t.Field("failInfoText", &CarParkUICtrl::failInfoText);
    t.Field("pause", &CarParkUICtrl::pause);
    t.Field("win", &CarParkUICtrl::win);
    t.Field("fail", &CarParkUICtrl::fail);
    t.Field("result", &CarParkUICtrl::result);
    t.Field("Bonue1", &CarParkUICtrl::Bonue1);
    t.Field("Bonus2", &CarParkUICtrl::Bonus2);
    t.Field("Bonus3", &CarParkUICtrl::Bonus3);
    t.Field("totalBonus", &CarParkUICtrl::totalBonus);
    t.Field("yes1", &CarParkUICtrl::yes1);
    t.Field("yes2", &CarParkUICtrl::yes2);
    t.Field("yes3", &CarParkUICtrl::yes3);
    t.Field("blackmask", &CarParkUICtrl::blackmask);
    t.Field("isShowFail", &CarParkUICtrl::isShowFail);
    t.Field("cameraButtons", &CarParkUICtrl::cameraButtons);
    t.Field("FreeModeInfo", &CarParkUICtrl::FreeModeInfo);
    t.Field("FreeModeReward", &CarParkUICtrl::FreeModeReward);
    t.Field("FreeModeTotal", &CarParkUICtrl::FreeModeTotal);
    t.Field("nowMoneyText", &CarParkUICtrl::nowMoneyText);
    t.Field("cupRoot", &CarParkUICtrl::cupRoot);
    t.Field("starRoot", &CarParkUICtrl::starRoot);
    t.Method("OpenPause", &CarParkUICtrl::OpenPause);
    t.Method("ClosePause", &CarParkUICtrl::ClosePause);
    t.Method("OpenFail", &CarParkUICtrl::OpenFail);
    t.Method("CloseFail", &CarParkUICtrl::CloseFail);
    t.Method("OpenWin", &CarParkUICtrl::OpenWin);
    t.Method("FreshMoney", &CarParkUICtrl::FreshMoney);
    t.Method("FreashCtrl", &CarParkUICtrl::FreashCtrl);
}
