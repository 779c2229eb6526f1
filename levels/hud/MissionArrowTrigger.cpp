/*
 * Registers the flag by name; nothing here reads it.
 */
#include "levels/hud/MissionArrowTrigger.h"

#include "engine/reflect/TypeBuilder.h"

void MissionArrowTrigger::Describe(engine::TypeBuilder<MissionArrowTrigger>& t) {
    t.Base<engine::Script>();
    t.Field("show", &MissionArrowTrigger::show);
}
