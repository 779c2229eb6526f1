/*
 * Compares the distance run so far, kept in the mission state, with the setting each frame.
 */
#include "levels/detectors/CarDistanceDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void CarDistanceDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(distance, "distance");
    RegisterValue(missionId, "missionId");
}

void CarDistanceDetect::Judge(InGameMission& mission) {
    // Strictly greater: with the default, 100 is not enough and 100.1 earns the star.
    if (mission.totalRunDistance > distance) Earn();
}

void CarDistanceDetect::Describe(engine::TypeBuilder<CarDistanceDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("distance", &CarDistanceDetect::distance);
}
