/*
 * Chooses career by clearing the free ride flag. PlayMode stores that before entering the garage,
 * so code reading the flag from there on already sees career.
 */
#include "levels/modes/ModeSelect_Career.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/modes/ModeInfo.h"

bool ModeSelect_Career::IsCurrentMode() const {
    return !ModeInfo::GetSington()->IsFreeMode();
}

void ModeSelect_Career::SaveChangeMode() {
    ModeInfo::GetSington()->SetIsFreeMode(false);
    ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_Career::PlayMode() {
    SaveChangeMode();
    PlayInGarage();
    ModeSelectBaseButton::PlayMode();
}

void ModeSelect_Career::Describe(engine::TypeBuilder<ModeSelect_Career>& t) {
    t.Base<ModeSelectBaseButton>();
}
