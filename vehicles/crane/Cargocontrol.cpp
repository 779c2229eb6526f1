/*
 * Registers the three stored fields; length and height are computed from cargoSize and so are not
 * registered.
 */
#include "vehicles/crane/Cargocontrol.h"

#include "engine/reflect/TypeBuilder.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"

void Cargocontrol::Describe(engine::TypeBuilder<Cargocontrol>& t) {
    t.Base<engine::Script>();
    t.Field("cargoSize", &Cargocontrol::cargoSize);
    t.Field("triggerCombos", &Cargocontrol::triggerCombos);
    t.Field("cargoType", &Cargocontrol::cargoType);
}
