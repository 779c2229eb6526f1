/*
 * Switches two lists of objects to opposite states, so one mode's set is on while the other's is
 * off. The mode is read once in Start; a later change needs SetModeUI again.
 */
#include "levels/freeride/FreeModeUI.h"

#include "economy/unlock/UnlockTypePanel.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"

void FreeModeUI::Start() {
    SetModeUI(ModeInfo::GetSington()->IsInFreeMode());
}

void FreeModeUI::SetModeUI(bool isFreeMode) {
    UnlockTypePanel::ToggleOjectActive(freeModeUI, isFreeMode);
    UnlockTypePanel::ToggleOjectActive(nomalModeUI, !isFreeMode);
}

void FreeModeUI::Describe(engine::TypeBuilder<FreeModeUI>& t) {
    t.Base<engine::Script>();
    t.Field("freeModeUI", &FreeModeUI::freeModeUI);
    t.Field("nomalModeUI", &FreeModeUI::nomalModeUI);
    t.Method("SetModeUI", &FreeModeUI::SetModeUI);
}
