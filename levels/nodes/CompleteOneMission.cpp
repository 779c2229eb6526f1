/*
 * Hands missionIndex to the level rule when the node starts and completes in the same call, so a
 * jump to the next node happens inside this start.
 */
#include "levels/nodes/CompleteOneMission.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"

void CompleteOneMission::GetExData() {
    MissionNode::GetExData();
    RegisterValue(missionIndex, "missionIndex");
}

void CompleteOneMission::MissionStart() {
    MissionNode::MissionStart();
    if (CarParkGameRule* rule = LevelRuleLink::Rule())
        rule->CompleteInGameMission(missionIndex);
    else
        engine::LogWarning("CompleteOneMission: no level rule, star task " + std::to_string(missionIndex) +
                               " is not granted",
                           this);
    // Runs with or without a rule, so a level lacking one still moves on along its chain.
    MissionComplete();
}

void CompleteOneMission::Describe(engine::TypeBuilder<CompleteOneMission>& t) {
    t.Base<MissionNode>();
    t.Field("missionIndex", &CompleteOneMission::missionIndex);
}
