/*
 * Turns the footprint's entry into opening tube mode on the level rule and its exit into closing
 * it; with no rule, both do nothing.
 */
#include "levels/triggers/Tubetrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"

void Tubetrigger::FootprintEntered() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("Tubetrigger")) rule->OpenTubeMode();
}

void Tubetrigger::FootprintLeft() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("Tubetrigger")) rule->CloseTubeMode();
}

void Tubetrigger::Describe(engine::TypeBuilder<Tubetrigger>& t) { t.Base<FootprintZone>(); }
