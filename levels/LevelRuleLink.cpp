/*
 * Looks up the rule, mission and vehicle afresh on each call through CarParkGameRule::single,
 * keeping no pointer of its own.
 */
#include "levels/LevelRuleLink.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "levels/CarParkGameRule.h"
#include "levels/InGameMission.h"

CarParkGameRule* LevelRuleLink::Rule(const char* caller) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!rule) engine::Log(std::string(caller) + ": no running level");
    return rule;
}

// Null covers both no rule and a rule without a mission; unlike Rule, it logs nothing.
InGameMission* LevelRuleLink::Mission() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule ? rule->ingameMission.get() : nullptr;
}

engine::GameObject* LevelRuleLink::PlayerVehicle() {
    // A rule without a vehicle falls through to the tag search.
    if (CarParkGameRule* rule = CarParkGameRule::single.get())
        if (engine::GameObject* made = rule->vehicle()) return made;
    engine::GameObject* tagged = engine::GameObject::FindWithTag("Player");
    if (!tagged) engine::LogWarning("LevelRuleLink: no player vehicle in the level");
    return tagged;
}
