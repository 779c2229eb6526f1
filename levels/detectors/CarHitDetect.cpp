/*
 * Watches one of two hit counters in the mission state and gives the star up when it reaches the
 * limit.
 */
#include "levels/detectors/CarHitDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void CarHitDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(onlyNpc, "onlyNpc");
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void CarHitDetect::Judge(InGameMission& mission) {
    int hits = onlyNpc ? mission.npcHitTimes : mission.totalHitTimes;
    // With maxTime 1 the first hit loses the star; with 0 it goes on the first judged frame.
    if (hits >= maxTime) Lose();
}

void CarHitDetect::Describe(engine::TypeBuilder<CarHitDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("onlyNpc", &CarHitDetect::onlyNpc);
    t.Field("maxTime", &CarHitDetect::maxTime);
}
