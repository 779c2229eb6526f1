/*
 * Writes the axis only at the moment of a press or a release, so flipping the gear toggle during a
 * press has no effect until the next one.
 */
#include "vehicles/controls/ThrottleCtrl1.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"

void ThrottleCtrl1::OnThrottleDown() {
    // Without a gears toggle the press gives -1.
    engine::VirtualInput::SetAxis(Name, gears && gears->isOn() ? 1.0f : -1.0f);
}

void ThrottleCtrl1::OnThrottleUp() { engine::VirtualInput::SetAxis(Name, 0.0f); }

void ThrottleCtrl1::Describe(engine::TypeBuilder<ThrottleCtrl1>& t) {
    t.Base<engine::Script>();
    t.Field("Name", &ThrottleCtrl1::Name);
    t.Field("gears", &ThrottleCtrl1::gears);
    t.Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown);
    t.Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}
