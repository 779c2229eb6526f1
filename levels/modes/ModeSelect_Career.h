#pragma once
// The career mode button: always unlocked; current while free ride is not chosen.
#include "levels/modes/ModeSelectBaseButton.h"

class ModeSelect_Career : public ModeSelectBaseButton {
public:
    bool isUnlock() const override { return true; }
    bool IsCurrentMode() const override;
    void PlayMode() override;
    void SaveChangeMode() override;
    static void Describe(engine::TypeBuilder<ModeSelect_Career>& t);
};
