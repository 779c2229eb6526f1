#pragma once
// The free-ride button of the menus: its locked or unlocked look, and the panel the title menu
// shows while free ride is locked.
#include "engine/core/Ref.h"
#include "services/SDKComponent.h"

namespace engine {
class GameObject;
}

class FreeModePopPanel : public SDKComponent {
public:
    engine::Ref<engine::GameObject> LockFreemodeImage;
    engine::Ref<engine::GameObject> nomalFreemodeImage;

    void Awake() override;
    void Start() override;
    void CheckFreeModeIsUnlock();
    void HideFreePanel();
    void FreshStarNumber() {}

    static void Describe(engine::TypeBuilder<FreeModePopPanel>& t);
};
