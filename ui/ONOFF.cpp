/*
 * Copies the toggle's state onto two images each frame, enabling one and disabling the other;
 * without a toggle both stay as they are.
 */
#include "ui/ONOFF.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Toggle.h"

void ONOFF::Start() { toggle = GetComponent<engine::Toggle>(); }

void ONOFF::Update() {
    if (!toggle) return;
    const bool isOn = toggle->isOn();
    if (on) on->SetEnabled(isOn);
    if (off) off->SetEnabled(!isOn);
}

void ONOFF::Describe(engine::TypeBuilder<ONOFF>& t) {
    t.Base<engine::Script>();
    t.Field("on", &ONOFF::on);
    t.Field("off", &ONOFF::off);
}
