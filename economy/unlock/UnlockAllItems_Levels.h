#pragma once
// Unlock every level of the level selection at once.
#include "core/records/LevelData.h"
#include "economy/unlock/UnlockAllItems_Base.h"

class LevelSelect;

class UnlockAllItems_Levels : public UnlockAllItems_Base<LevelData> {
public:
    engine::Ref<LevelSelect> levelSelect;

    void SetLevelSelect(LevelSelect* target);
    void UnlockAllSuccess() override;

    static void Describe(engine::TypeBuilder<UnlockAllItems_Levels>& t);
};
