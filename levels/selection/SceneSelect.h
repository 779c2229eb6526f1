#pragma once
// The map screen: one button per map record, the chosen map's description, the way on to its
// levels and back to the title.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/notify/Notification.h"

namespace engine {
class Text;
}
class LevelListMaker;
class SceneButton;
class SceneData;
class UnlockAllItems_Scenes;

class SceneSelect : public engine::Script {
public:
    static inline engine::Ref<SceneSelect> single;

    engine::Ref<UnlockAllItems_Scenes> unlockAllScenes;
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;
    std::vector<engine::Ref<SceneButton>> sceneButtons;
    std::vector<std::shared_ptr<SceneData>> sceneDatas;
    engine::Ref<engine::Text> info;

    void InitSceneItems();
    // Hands the map records to the unlock-all offer, which shows while a map is locked.
    void FreshUnlockAllItem();
    void Sake();
    // The pop of a map button's unlock icons: the map cannot be entered yet.
    static void Shake(engine::Component* button);
    void OnBack();
    // Opens the chosen map's levels; a locked chosen map shakes instead.
    void OnNext();
    void FreashInfo(kits::Notification notification);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SceneSelect>& t);
};
