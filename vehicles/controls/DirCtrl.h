#pragma once
// The pedal's forward/reverse selector: drive sets the pedal's multiplier to +1 and shows the
// "D" button, reverse sets -1 and shows "R". It starts in drive.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class DpadAxis;
class TwoStateButton;

class DirCtrl : public engine::Script {
public:
    engine::Ref<DpadAxis> button;
    engine::Ref<TwoStateButton> dButton;
    engine::Ref<TwoStateButton> rButton;

    void OnUp();    // drive
    void OnDown();  // reverse

    void Start() override;

    static void Describe(engine::TypeBuilder<DirCtrl>& t);

private:
    void Show(float multiplier, bool drive);
};
