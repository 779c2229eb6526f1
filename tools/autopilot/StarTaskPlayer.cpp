/*
 * Presses the cab's buttons for the star tasks that are open now. Each Update compares what the
 * open detectors ask for with the state of the lights, the wipers and the camera, and taps at most
 * one button where they differ. No press is assumed to have worked: after kTapInterval the state
 * is read again, and a difference that remains is tapped again. Lights come first, then wipers,
 * then the view.
 */
#include "tools/autopilot/StarTaskPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "levels/detectors/DoubleFlashDetect.h"
#include "levels/detectors/FirstCameraDetect.h"
#include "levels/detectors/FlashLightDetect.h"
#include "levels/detectors/swperDetect.h"
#include "levels/hud/CarParkUICtrl.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"
#include "tools/autopilot/FirstActiveOfType.h"
#include "tools/autopilot/MenuDriver.h"
#include "ui/TwoStateButton.h"
#include "vehicles/cab/CarMachineCtrl.h"
#include "vehicles/cab/TruckUi.h"

namespace {

// Compared as text with the rule's nowCameraName and the buttons' buttonName, so it must match
// their spelling exactly.
constexpr const char* kCabView = "FristCamera";

template <class Detector>
Detector* OpenTask() {
    return FirstActiveOfType<Detector>();  // asked several times a frame
}

engine::GameObject* ObjectOf(TwoStateButton* button) {
    return button ? button->gameObject() : nullptr;
}

}  // namespace

// The result is in the terms of backFlashType: 1 left, 2 right, 3 hazard lights, 0 all off. With
// leftKeepTime 3, a left time of 3.0 still gives 1 and 3.1 gives 2, so the left side is held past
// its limit before the right one starts.
int StarTaskPlayer::WantedFlash(const InGameMission& mission) {
    // Both indicators are asked for together, so they come first; the hazard lights after.
    if (FlashLightDetect* both = OpenTask<FlashLightDetect>())
        return mission.openLeftFlashTime <= both->leftKeepTime ? 1 : 2;
    if (OpenTask<DoubleFlashDetect>()) return 3;
    return 0;
}

// True means a tap was sent, not that the button reacted. When the button is hidden, covered or
// null, nextTapAt_ stays as it was, so the next Update may try again at once.
bool StarTaskPlayer::Press(engine::GameObject* button, const char* what) {
    engine::Vector2 point;
    engine::Rect rect;
    if (!MenuDriver::TapPoint(button, point, rect)) return false;
    engine::ScriptedInput::Install(engine::World::Current()).Tap(point);
    nextTapAt_ = engine::Time::unscaledTime + kTapInterval;
    ++presses;
    engine::Log(std::string("Autopilot: pressing ") + what);
    return true;
}

void StarTaskPlayer::Update(CarMachineCtrl& cab) {
    // A tip or the pause panel holds the game: the buttons wait with it.
    if (engine::Time::timeScale <= 0 || engine::Time::unscaledTime < nextTapAt_) return;
    InGameMission* mission = LevelRuleLink::Mission();
    TruckUi* ui = cab.ui.get();
    if (!mission || !ui) return;

    const int flash = WantedFlash(*mission);
    if (cab.backFlashType != flash) {
        // The lit button again switches the lights off; another one switches over at once.
        const int button = flash != 0 ? flash : cab.backFlashType;
        TwoStateButton* const buttons[] = {ui->leftFlashButton.get(), ui->rightFlashButton.get(),
                                           ui->twoFlashButton.get()};
        const char* const names[] = {"the left indicator", "the right indicator", "the hazard lights"};
        // The arrays count from 0 and the lights from 1. If the press fails, the wipers and the
        // view still get their turn in this Update.
        if (button >= 1 && button <= 3 && Press(ObjectOf(buttons[button - 1]), names[button - 1])) return;
    }

    const bool wipe = OpenTask<swperDetect>() != nullptr;
    if (cab.swperOn != wipe && Press(ObjectOf(ui->wiperButton.get()), "the wipers")) return;

    if (CarParkGameRule* rule = LevelRuleLink::Rule()) PlayCabView(*rule);
}

void StarTaskPlayer::PlayCabView(CarParkGameRule& rule) {
    CarParkUICtrl* hud = rule.uiCtrl.get();
    if (!hud) return;
    const bool want = OpenTask<FirstCameraDetect>() != nullptr;
    const bool inCab = rule.nowCameraName == kCabView;
    // Back to the view the player had, and only from a cab view this hand chose.
    const std::string wanted =
        want ? kCabView : (switchedToCab_ && inCab ? viewBeforeCab_ : rule.nowCameraName);
    if (wanted == rule.nowCameraName) {
        // Out of the cab again, whether by this hand or the player's, so a cab view the player
        // picks later is left alone.
        if (!inCab) switchedToCab_ = false;
        return;
    }
    for (const auto& button : hud->cameraButtons) {
        if (!button || button->buttonName != wanted) continue;
        // Read before the press, as this is the view to return to once the cab task closes.
        const std::string before = rule.nowCameraName;
        if (!Press(button->gameObject(), want ? "the cab view" : "the view from before")) return;
        if (want) {
            switchedToCab_ = true;
            viewBeforeCab_ = before;
        }
        return;
    }
}
