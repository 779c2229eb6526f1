#include "vehicles/controls/DirCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/TwoStateButton.h"
#include "vehicles/controls/DpadAxis.h"

void DirCtrl::Show(float multiplier, bool drive) {
    if (button)
        button->AxisMultiplier = multiplier;
    else
        engine::LogWarning("DirCtrl: no pedal to set", this);
    if (dButton) dButton->gameObject()->SetActive(drive);
    if (rButton) rButton->gameObject()->SetActive(!drive);
}

void DirCtrl::OnUp() { Show(1.0f, true); }
void DirCtrl::OnDown() { Show(-1.0f, false); }

void DirCtrl::Start() { OnUp(); }

void DirCtrl::Describe(engine::TypeBuilder<DirCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("button", &DirCtrl::button);
    t.Field("dButton", &DirCtrl::dButton);
    t.Field("rButton", &DirCtrl::rButton);
    t.Method("OnUp", &DirCtrl::OnUp);
    t.Method("OnDown", &DirCtrl::OnDown);
}
