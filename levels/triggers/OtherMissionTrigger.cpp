/*
 * Forwards the footprint's entry and exit to the level rule as a switch between side and main
 * targets; when no rule is found, the contact is simply dropped.
 */
#include "levels/triggers/OtherMissionTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"

void OtherMissionTrigger::FootprintEntered() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("OtherMissionTrigger")) rule->ChangeToLookOther();
}

void OtherMissionTrigger::FootprintLeft() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("OtherMissionTrigger")) rule->ChangeToLookMain();
}

void OtherMissionTrigger::Describe(engine::TypeBuilder<OtherMissionTrigger>& t) { t.Base<FootprintZone>(); }
