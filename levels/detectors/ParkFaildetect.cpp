/*
 * Compares the mission state's count of failed parkings with the limit each frame.
 */
#include "levels/detectors/ParkFaildetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void ParkFaildetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void ParkFaildetect::Judge(InGameMission& mission) {
    // Reaching the limit is enough: with maxTime 2 the second failure loses the star.
    if (mission.parkFailTimes >= maxTime) Lose();
}

void ParkFaildetect::Describe(engine::TypeBuilder<ParkFaildetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("maxTime", &ParkFaildetect::maxTime);
}
