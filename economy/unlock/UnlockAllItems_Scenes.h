#pragma once
// Unlock every map of the map selection at once.
#include "core/records/SceneData.h"
#include "economy/unlock/UnlockAllItems_LimitGood.h"

class SceneSelect;

class UnlockAllItems_Scenes : public UnlockAllItems_LimitGood<SceneData> {
public:
    engine::Ref<SceneSelect> targetSceneSelect;

    void SetSceneSelect(SceneSelect* target);
    void UnlockAllSuccess() override;

    static void Describe(engine::TypeBuilder<UnlockAllItems_Scenes>& t);
};
