#pragma once
// Feeds raw device presses to the pointer receivers on its object (the HUD's D-pad). Every touch
// that began or ended this frame is passed on, in touch order, and a cancelled touch counts as
// lifted: two fingers leaving the screen in one frame, or a touch the system took away, must
// never leave a pedal held. When no touch began or ended, a press or release of the left mouse
// button is passed on with the mouse's pointer id.
#include "engine/core/Script.h"

class HudTouchDispatcher : public engine::Script {
public:
    static constexpr int kMousePointerId = 255;

    void Update() override;

    static void Describe(engine::TypeBuilder<HudTouchDispatcher>& t);
};
