/*
 * Handles the title menu: Start brings the switches and the free-ride pictures in line with the
 * stored state, and the button handlers choose a mode, a panel or a scene. Two stored flags, one
 * for career and one for play, send the first tap somewhere other than later taps.
 */
#include "core/menu/Cover.h"

#include "core/sceneflow/ChangeScene.h"
#include "core/sceneflow/Loading.h"
#include "core/Main.h"
#include "core/sound/SoundSetting.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"
#include "levels/modes/ModeInfo.h"
#include "ui/UITween.h"

void Cover::Start() {
    UITween::ShowTween("Cover");
    ModeInfo::GetSington()->GameStartSet();
    // The switches show "on" while the setting holds "muted", hence the negation here and in
    // OnSound. Setting without notification keeps the change handler from writing the setting
    // back.
    if (sound) sound->SetIsOnWithoutNotify(!SoundSetting::MixerMuted());
    if (music) music->SetIsOnWithoutNotify(!SoundSetting::MusicMuted());
    ShowFreeModeLook();
    Main::Sington();
}

void Cover::ShowFreeModeLook() {
    // One answer drives both pictures, so the locked and the normal one are never both switched on
    // here.
    const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    if (LockFreemodeImage) LockFreemodeImage->SetActive(!unlocked);
    if (nomalFreemodeImage) nomalFreemodeImage->SetActive(unlocked);
}

void Cover::OnSound(bool isOn) {
    SoundSetting::SetMixerMuted(!isOn);
}
void Cover::OnMusic(bool isOn) {
    SoundSetting::SetMusicMuted(!isOn);
}

void Cover::OnProMode() {
    // Set before the branch, so it holds for the direct start as well as for the garage.
    ModeInfo::GetSington()->SetIsFreeMode(false);
    // A missing key reads as 0, meaning career was never tapped; the 1 stored below sends later
    // taps to the garage.
    if (engine::Prefs::GetInt(kFirstEnterGameKey, 0) != 0) {
        OnGrage();
        return;
    }
    Loading::LoadScene("ingame", "Loading");
    engine::Prefs::SetInt(kFirstEnterGameKey, 1);
}

// Leaves the mode as it was last set, whereas the career and free-ride buttons set it themselves.
void Cover::OnGrage() {
    Loading::LoadScene("Garage", "Loading");
}

void Cover::OnFreeMode() {
    ModeInfo* mode = ModeInfo::GetSington();
    // While locked, the offer panel opens and neither the mode nor the scene changes.
    if (!mode->UnlockFreeMode()) {
        UITween::ShowTween("FreeModePanel");
        return;
    }
    Loading::LoadScene("Garage", "Loading");
    mode->SetIsFreeMode(true);
    mode->SetHaveEnteredFreeMode(true);
}

void Cover::HideFreePanel() {
    UITween::HideTween("FreeModePanel");
}

void Cover::OnSetting() {
    // The flag is flipped first, then decides: a closed panel (false) becomes true and is shown.
    isSettingOpen = !isSettingOpen;
    if (isSettingOpen)
        UITween::ShowTween("Setting");
    else
        UITween::HideTween("Setting");
}

void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    // Without this reset the next OnSetting would flip true to false and hide a panel that is
    // already closed.
    isSettingOpen = false;
}

void Cover::OnHelp() {
    ChangeScene::StartChange("Help", 2);
}

void Cover::OnPlayer() {
    // Uses its own key, so a career tap doesn't use up the one-time visit to the help screen.
    if (engine::Prefs::GetInt(kFirstTimeKey, 0) != 0) {
        ChangeScene::StartChange("LevelSelect", 2);
        return;
    }
    ChangeScene::StartChange("Help", 2);
    engine::Prefs::SetInt(kFirstTimeKey, 1);
}

void Cover::Describe(engine::TypeBuilder<Cover>& t) {
    t.Base<engine::Script>();
    t.Field("music", &Cover::music);
    t.Field("sound", &Cover::sound);
    t.Field("isSettingOpen", &Cover::isSettingOpen);
    t.Field("LockFreemodeImage", &Cover::LockFreemodeImage);
    t.Field("nomalFreemodeImage", &Cover::nomalFreemodeImage);
    t.Method("OnSound", &Cover::OnSound);
    t.Method("OnMusic", &Cover::OnMusic);
    t.Method("OnProMode", &Cover::OnProMode);
    t.Method("OnGrage", &Cover::OnGrage);
    t.Method("OnFreeMode", &Cover::OnFreeMode);
    t.Method("HideFreePanel", &Cover::HideFreePanel);
    t.Method("OnSetting", &Cover::OnSetting);
    t.Method("OnCloseSetting", &Cover::OnCloseSetting);
    t.Method("OnHelp", &Cover::OnHelp);
    t.Method("OnPlayer", &Cover::OnPlayer);
}
