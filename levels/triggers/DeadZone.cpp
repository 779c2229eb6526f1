/*
 * Passes both footprint callbacks to the level rule, looked up anew each time; without a rule,
 * nothing happens.
 */
#include "levels/triggers/DeadZone.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"

void DeadZone::FootprintEntered() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("DeadZone")) rule->CarDead();
}

// Driving straight through therefore calls CarDead twice.
void DeadZone::FootprintLeft() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("DeadZone")) rule->CarDead();
}

void DeadZone::Describe(engine::TypeBuilder<DeadZone>& t) {
    t.Base<FootprintZone>();
    t.Field("color", &DeadZone::color);
}
