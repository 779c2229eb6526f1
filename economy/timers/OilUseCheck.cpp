/*
 * Turns a touch axis into the decreaseOil flag of the shared OilAdder, frame by frame, if free
 * mode was on at Start.
 */
#include "economy/timers/OilUseCheck.h"

#include "economy/timers/GameMode.h"
#include "economy/timers/OilAdder.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/touch/TouchInput.h"

void OilUseCheck::Start() {
    // Replaces whatever value the registered field was loaded with.
    useOil = GameMode::IsInFreeMode();
}

void OilUseCheck::Update() {
    if (!useOil) return;
    OilAdder::GetSington()->decreaseOil = kits::TouchInput::GetAxis(oilAxis) != 0.0f;
}

void OilUseCheck::Describe(engine::TypeBuilder<OilUseCheck>& t) {
    t.Base<engine::Script>();
    t.Field("oilAxis", &OilUseCheck::oilAxis);
    t.Field("useOil", &OilUseCheck::useOil);
}
