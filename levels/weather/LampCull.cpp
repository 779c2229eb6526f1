/*
 * Switches the projector off at the start, so that a lamp not yet seen projects nothing, then
 * follows the visibility callbacks; without a projector assigned it does nothing.
 */
#include "levels/weather/LampCull.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Projector.h"

void LampCull::Start() {
    SetPool(false);
}

void LampCull::OnBecameVisible() {
    SetPool(true);
}

void LampCull::OnBecameInvisible() {
    SetPool(false);
}

void LampCull::SetPool(bool on) {
    if (light) light->SetEnabled(on);
}

void LampCull::Describe(engine::TypeBuilder<LampCull>& t) {
    t.Base<engine::Script>();
    t.Field("light", &LampCull::light);
    t.Method("OnBecameVisible", &LampCull::OnBecameVisible);
    t.Method("OnBecameInvisible", &LampCull::OnBecameInvisible);
}
