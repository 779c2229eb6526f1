#pragma once
// The older map screen: one button per map key, then on to the garage rather than to a level
// panel.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/notify/Notification.h"

class LevelListMaker;

namespace ozm {

class SceneButton;

class SceneSelect : public engine::Script {
public:
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;

    void OnBack();
    void OnNext();
    void Sake();
    void FreashInfo(kits::Notification) {}

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SceneSelect>& t);
};

}  // namespace ozm
