#pragma once
// A press-and-hold button of the driving HUD's D-pad (the pedal, the brake): feeds its named
// virtual axis with AxisMultiplier while held, counts every rectangle of itself and its active
// children as its area, and can be freed all at once so a button held across a pause lets go.
#include <vector>

#include "engine/core/Ref.h"
#include "kits/touch/DpadButton.h"

class DpadAxis : public kits::DpadButton {
public:
    // Frees every enabled button (the level rule does this when its pause screen closes).
    static void ForceReleaseAllItems();
    // The enabled buttons, in the order they were enabled.
    static std::vector<DpadAxis*> Items();

    // Screen rectangles of this object and its active children, taken once the layout exists
    // (at the first frame) unless rects were given already.
    void CollectRects();
    // Frees the button when it is held, with an error line naming it: a release nobody asked for.
    void TryForceRelease();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<DpadAxis>& t);

private:
    static std::vector<engine::Ref<DpadAxis>>& ItemList();
};
