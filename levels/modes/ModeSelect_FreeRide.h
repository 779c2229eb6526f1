#pragma once
// The free-ride mode button: unlocked with the stored free-ride flag (or its debug switch).
#include "levels/modes/ModeSelectBaseButton.h"

class ModeSelect_FreeRide : public ModeSelectBaseButton {
public:
    bool isUnlock() const override;
    void SetIsUnlock(bool value) override;
    bool IsCurrentMode() const override;
    void PlayMode() override;
    void SaveChangeMode() override;
    static void Describe(engine::TypeBuilder<ModeSelect_FreeRide>& t);

protected:
    bool Unlockable() const override { return true; }
};
