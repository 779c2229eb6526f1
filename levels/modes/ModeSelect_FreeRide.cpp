/*
 * Ties the button to ModeInfo's stored free ride flags, so an unlock or a mode change lasts
 * between runs.
 */
#include "levels/modes/ModeSelect_FreeRide.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"

bool ModeSelect_FreeRide::isUnlock() const {
    // The debug switch opens the mode without storing an unlock.
    return ModeInfo::GetSington()->FreeModeIsUnLock() || debugUnlock;
}
void ModeSelect_FreeRide::SetIsUnlock(bool value) {
    ModeInfo::GetSington()->SetFreeModeIsUnLock(value);
}
bool ModeSelect_FreeRide::IsCurrentMode() const {
    return ModeInfo::GetSington()->IsFreeMode();
}

void ModeSelect_FreeRide::SaveChangeMode() {
    // Stored before the base call, whose notification makes screens ask IsCurrentMode() again.
    ModeInfo::GetSington()->SetIsFreeMode(true);
    ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_FreeRide::PlayMode() {
    SaveChangeMode();
    PlayInGarage();
    // From here on ShowCanPlayFreeMode() is false.
    ModeInfo::GetSington()->SetHaveEnteredFreeMode(true);
    ModeSelectBaseButton::PlayMode();
}

void ModeSelect_FreeRide::Describe(engine::TypeBuilder<ModeSelect_FreeRide>& t) {
    t.Base<ModeSelectBaseButton>();
}
