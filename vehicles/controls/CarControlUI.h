#pragma once
// The HUD's steering layout switcher: of the three layouts (arrows, wheel, tilt) exactly one is
// shown, the one stored under "CtrlType". Hiding a layout disables its controls, which takes
// their axes out of the touch registry.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class CarControlUI : public engine::Script {
public:
    static constexpr const char* kCtrlTypeKey = "CtrlType";
    static constexpr int kLayoutCount = 3;

    std::vector<engine::Ref<engine::GameObject>> contrls;  // arrows, wheel, tilt
    int nowId = 0;

    // The stored choice; anything outside 0 to 2 reads as 0.
    static int StoredCtrlType();

    // Notification "FreashCtrl": shows the stored layout.
    void FreashCtrl();
    void ChangeCtrl(int id);
    // HUD buttons: show a layout without storing the choice.
    void ChangeTo1() { ChangeCtrl(0); }
    void ChangeTo2() { ChangeCtrl(1); }
    void ChangeTo3() { ChangeCtrl(2); }

    void Start() override;

    static void Describe(engine::TypeBuilder<CarControlUI>& t);
};
