/*
 * Polls the fuel timer every frame and copies its share and countdown into whichever widgets are
 * attached. The warning is worked out afresh each frame from the timer and the user record, while
 * its sound is held back by a time stamp. The empty-tank dialog comes by another path: the timer
 * posts "OnBuyOil", which this panel observes from Start until OnDestroy.
 */
#include "economy/timers/OiShowlPanel.h"

#include <cmath>

#include "core/records/GameDataExtensions.h"
#include "core/Main.h"
#include "core/sound/SoundSetting.h"
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/timers/OilAdder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"

void OiShowlPanel::Start() {
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "OnBuyOil");
}

void OiShowlPanel::OnDestroy() {
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void OiShowlPanel::Update() {
    OilAdder* fuel = OilAdder::GetSington();
    float percent = fuel->OilPesent();
    OilAdder::SetTime(remainText.get(), fuel->remainAddoilTime);
    // The share is cut, not rounded, so 99.9 shows as 99% and the text doesn't claim a full tank
    // early.
    if (pesentText) pesentText->text = std::to_string(static_cast<long long>(std::trunc(percent))) + "%";
    if (pesentImage) pesentImage->SetFillAmount(percent / 100.0f);
    ToggleWarning(CheckWarningFlag());
}

void OiShowlPanel::OnBuyOil() {
    // The dialog is owned by the gauge's scene: a gauge gone before the call opens nothing.
    kits::Tweens::DelayedCall(0.1f, [] { OilAddCanvas::Open(); }).SetOwner(this);
}

bool OiShowlPanel::CheckWarningFlag() {
    OilAdder* fuel = OilAdder::GetSington();
    // CanUpdateOil is false both in a driven free ride and with a full tank. The fuel limit below
    // then separates the two, as long as the capacity lies above it.
    if (fuel->CanUpdateOil()) return false;
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    return !GameDataExtensions::IsNullOrEmpty(user) && user->gameOil <= oilWarningLimitMin;
}

void OiShowlPanel::ToggleWarning(bool flag) {
    float now = engine::Time::time;
    // The stamp is kept when the warning goes off, so fuel hovering around the limit can't restart
    // the sound early. Starting from -1, the default gap of 3.3 s allows the first sound once the
    // time passes 2.3 s.
    if (flag && now - lastSoundTime > soundTimeLImit) {
        SoundSetting::PlaySound(warningSoundName, 1.0f);
        lastSoundTime = now;
    }
    if (warningFlag && warningFlag->activeSelf() != flag) warningFlag->SetActive(flag);
    // The device buzz follows the same rhythm; a desktop has nothing to buzz.
    if (flag && now - lastVibrateTime > vibrateIntervalTimeLimit) lastVibrateTime = now;
}

void OiShowlPanel::Describe(engine::TypeBuilder<OiShowlPanel>& t) {
    t.Base<engine::Script>();
    t.Field("pesentText", &OiShowlPanel::pesentText);
    t.Field("pesentImage", &OiShowlPanel::pesentImage);
    t.Field("remainText", &OiShowlPanel::remainText);
    t.Field("warningFlag", &OiShowlPanel::warningFlag);
    t.Field("warningSoundName", &OiShowlPanel::warningSoundName);
    t.Field("oilWarningLimitMin", &OiShowlPanel::oilWarningLimitMin);
    t.Field("vibrateIntervalTimeLimit", &OiShowlPanel::vibrateIntervalTimeLimit);
    t.Field("soundTimeLImit", &OiShowlPanel::soundTimeLImit);
    t.Method("OnBuyOil", &OiShowlPanel::OnBuyOil);
}
