/*
 * Links the unlock-all offer for maps to the map selection and rebuilds its items after a
 * purchase.
 */
#include "economy/unlock/UnlockAllItems_Scenes.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/selection/SceneSelect.h"

void UnlockAllItems_Scenes::SetSceneSelect(SceneSelect* target) {
    targetSceneSelect = target;
    // The list is copied but the records are shared, so unlocking them here changes the
    // selection's own maps.
    if (target) SetDatas(target->sceneDatas);
}

void UnlockAllItems_Scenes::UnlockAllSuccess() {
    UnlockAllItems_LimitGood<SceneData>::UnlockAllSuccess();
    if (targetSceneSelect) targetSceneSelect->InitSceneItems();
}

void UnlockAllItems_Scenes::Describe(engine::TypeBuilder<UnlockAllItems_Scenes>& t) {
    DescribeBase(t);
    t.Field("targetSceneSelect", &UnlockAllItems_Scenes::targetSceneSelect);
}
