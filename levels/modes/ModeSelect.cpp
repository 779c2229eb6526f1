/*
 * Keeps one mode button selected and plays it on request. Start hands the debug switch to the
 * buttons, hides the panel if asked and lets InitSelect choose the first selection. That choice
 * and later clicks both end in OnModeSelect, which refreshes the buttons and stores the chosen
 * position in `modeList`. The stored number is only a position, so it depends on the list keeping
 * its order.
 */
#include "levels/modes/ModeSelect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeSelectBaseButton.h"
#include "services/AnalyticsEvent.h"
#include "ui/UITween.h"

int ModeSelect::LastChooseModeIndex() const {
    return engine::Prefs::GetInt(LastChooseModeIndexPrefKey, 0);
}
void ModeSelect::SetLastChooseModeIndex(int index) {
    engine::Prefs::SetInt(LastChooseModeIndexPrefKey, index);
}

// The debug switch must reach the buttons before InitSelect, which asks them isUnlock() and draws
// their lock state.
void ModeSelect::Start() {
    for (const auto& button : modeList)
        if (button) button->debugUnlock = debugUnlock;
    if (autoHideInStart) TogglePanel(false, true);
    InitSelect();
}

// With `init` the tween state is set directly and no analytics event is logged, so the setup in
// Start does not count as the player closing the panel.
void ModeSelect::TogglePanel(bool flag, bool init) {
    if (init) {
        if (flag)
            UITween::SetTweenTarget(kPanelTween);
        else
            UITween::SetTweenHide(kPanelTween);
        return;
    }
    if (flag) {
        AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
        UITween::ShowTween(kPanelTween);
    } else {
        AnalyticsEvent::LogEventName("Hide Unlock Mode panel");
        UITween::HideTween(kPanelTween);
    }
}

// The default is the current button, or else the last in the list. If the locked-mode rule
// applies, the first locked button replaces it; if none is locked the default stays, and the last
// played position is not looked at. With an empty list and no current button the candidate is
// null, which OnModeSelect logs.
void ModeSelect::InitSelect() {
    ModeSelectBaseButton* candidate = currentModeButton.get();
    if (!candidate && !modeList.empty()) candidate = modeList.back().get();
    if (initWithLockMode && (isFirstShowUp || !onlyFirstShowInitWithLockMode)) {
        for (const auto& button : modeList)
            if (button && !button->isUnlock()) {
                candidate = button.get();
                break;
            }
    } else if (initWithLastMode) {
        // A key never stored reads as 0, so this picks the first button rather than the default.
        // With three buttons, a stored 3 is out of range and changes nothing.
        const int index = LastChooseModeIndex();
        // A stored index from a different button list keeps the default candidate.
        if (index >= 0 && index < static_cast<int>(modeList.size()) && modeList[static_cast<size_t>(index)])
            candidate = modeList[static_cast<size_t>(index)].get();
    }
    // Static, so the first showing is counted once per run and not once per panel.
    isFirstShowUp = false;
    OnModeSelect(candidate, true);
}

// Selecting the current button again only refreshes its info, unless `forceFresh` is set, as
// InitSelect does to draw every button's state. Choosing the second of three stores 1 and
// deselects the first and third. A button outside `modeList` can still be selected, but no
// position is stored for it.
void ModeSelect::OnModeSelect(ModeSelectBaseButton* button, bool forceFresh) {
    if (!button) {
        engine::LogError("Null evt Error", this);
        return;
    }
    if (!forceFresh && currentModeButton.get() == button) {
        button->FreshModeInfo();
        return;
    }
    for (size_t i = 0; i < modeList.size(); ++i) {
        if (modeList[i].get() == button)
            SetLastChooseModeIndex(static_cast<int>(i));
        else if (modeList[i])
            modeList[i]->FreshSelectState(false);
    }
    button->FreshSelectState(true);
    currentModeButton = button;
}

void ModeSelect::OnPlayCurrentSeelctMode() {
    ModeSelectBaseButton* button = currentModeButton.get();
    if (!button) return;
    if (!button->isUnlock()) {
        engine::Log("Mode " + button->modeName + " is locked; unlock it first", this);
        return;
    }
    button->PlayMode();
}

// Rebuilds the list from the children, inactive ones included, ordered from left to right; buttons
// at the same x keep the order they were found in.
void ModeSelect::GetModeList() {
    std::vector<ModeSelectBaseButton*> found =
        gameObject()->GetComponentsInChildren<ModeSelectBaseButton>(true);
    std::stable_sort(found.begin(), found.end(), [](ModeSelectBaseButton* a, ModeSelectBaseButton* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    modeList.assign(found.begin(), found.end());
}

void ModeSelect::Describe(engine::TypeBuilder<ModeSelect>& t) {
    t.Base<engine::Script>();
    t.Field("debugUnlock", &ModeSelect::debugUnlock);
    t.Field("autoHideInStart", &ModeSelect::autoHideInStart);
    t.Field("initWithLockMode", &ModeSelect::initWithLockMode);
    t.Field("onlyFirstShowInitWithLockMode", &ModeSelect::onlyFirstShowInitWithLockMode);
    t.Field("initWithLastMode", &ModeSelect::initWithLastMode);
    t.Field("modeList", &ModeSelect::modeList);
    // The casts here and at TogglePanel pick the one-argument overloads, so a call by name neither
    // forces a refresh nor counts as setup.
    t.Method("OnModeSelect",
             static_cast<void (ModeSelect::*)(ModeSelectBaseButton*)>(&ModeSelect::OnModeSelect));
    t.Method("OnPlayCurrentSeelctMode", &ModeSelect::OnPlayCurrentSeelctMode);
    t.Method("TogglePanel", static_cast<void (ModeSelect::*)(bool)>(&ModeSelect::TogglePanel));
    t.Method("InitSelect", &ModeSelect::InitSelect);
    t.Method("GetModeList", &ModeSelect::GetModeList);
}
