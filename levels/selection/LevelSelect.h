#pragma once
// The level grid of the map screen: one icon per level record with stars, locks and cups, the
// current level chosen and centred, its task panel, and play (one stamina point, then the drive).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class RectTransform;
}
class LevelData;
class LevelIcon;
class LevelListMaker;
class TaskPlanel;
class UnlockAllItems_Levels;

class LevelSelect : public engine::Script {
public:
    static constexpr float kCentreTime = 0.5f;
    static constexpr float kTaskPanelDelay = 1.0f;

    engine::Ref<UnlockAllItems_Levels> unlockAllLevels;
    engine::Ref<LevelListMaker> maker;
    std::vector<engine::Ref<LevelIcon>> levelItems;
    std::vector<std::shared_ptr<LevelData>> datas;
    engine::Ref<engine::RectTransform> pagePanel;
    engine::Ref<TaskPlanel> taskPlane;
    bool haveLoaded = false;

    void LoadData();
    void InitLevels();
    // Hands the level records to the unlock-all offer, which shows while a level is locked.
    void FreshUnlockAllItems();
    void SetCurrentLevel();
    void FreshTaskText();
    void OnCloseTaskPanel();
    // Spends one stamina point and drives; a second tap while the change runs does nothing.
    void OnPlay();
    void Back();

    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<LevelSelect>& t);

private:
    bool playing_ = false;
};
