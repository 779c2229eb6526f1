/*
 * Links the unlock-all offer for levels to the level selection and rebuilds that selection after a
 * purchase.
 */
#include "economy/unlock/UnlockAllItems_Levels.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/selection/LevelSelect.h"

void UnlockAllItems_Levels::SetLevelSelect(LevelSelect* target) {
    levelSelect = target;
    // A null target drops the reference but leaves the previous list in place.
    if (target) SetDatas(target->datas);
}

void UnlockAllItems_Levels::UnlockAllSuccess() {
    UnlockAllItems_Base<LevelData>::UnlockAllSuccess();
    if (levelSelect) levelSelect->InitLevels();
}

void UnlockAllItems_Levels::Describe(engine::TypeBuilder<UnlockAllItems_Levels>& t) {
    DescribeBase(t);
    t.Field("levelSelect", &UnlockAllItems_Levels::levelSelect);
}
