/*
 * Asks the mode state whether free ride is unlocked and shows one of two images to match.
 * GameStartSet is called in Awake so that it comes before the check in Start.
 */
#include "levels/freeride/FreeModePopPanel.h"

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"
#include "ui/UITween.h"

void FreeModePopPanel::Awake() {
    ModeInfo::GetSington()->GameStartSet();
}

void FreeModePopPanel::Start() {
    CheckFreeModeIsUnlock();
}

// Both images are set each time, so calling it again after an unlock swaps them.
void FreeModePopPanel::CheckFreeModeIsUnlock() {
    const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    UnlockTypePanel::ToggleOjectActive(LockFreemodeImage.get(), !unlocked);
    UnlockTypePanel::ToggleOjectActive(nomalFreemodeImage.get(), unlocked);
}

// Plays the hide tween by name; the two images keep their state.
void FreeModePopPanel::HideFreePanel() {
    UITween::HideTween("FreeModePanel");
}

void FreeModePopPanel::Describe(engine::TypeBuilder<FreeModePopPanel>& t) {
    t.Base<SDKComponent>();
    t.Field("LockFreemodeImage", &FreeModePopPanel::LockFreemodeImage);
    t.Field("nomalFreemodeImage", &FreeModePopPanel::nomalFreemodeImage);
    t.Method("CheckFreeModeIsUnlock", &FreeModePopPanel::CheckFreeModeIsUnlock);
    t.Method("HideFreePanel", &FreeModePopPanel::HideFreePanel);
    t.Method("FreshStarNumber", &FreeModePopPanel::FreshStarNumber);
}
