/*
 * Waits until both indicator times in the mission state have passed their limits, then reports the
 * star and starts the tip.
 */
#include "levels/detectors/FlashLightDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void FlashLightDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(leftKeepTime, "leftKeepTime");
    RegisterValue(rightKeepTime, "rightKeepTime");
    RegisterValue(missionId, "missionId");
}

void FlashLightDetect::Judge(InGameMission& mission) {
    // One side at its limit holds the star back: left 1.5 and right 1.0 earn nothing with the
    // defaults.
    if (mission.openLeftFlashTime <= leftKeepTime || mission.openRightFlashTime <= rightKeepTime) return;
    Earn();
    StartLevelOneTip();
}

void FlashLightDetect::Describe(engine::TypeBuilder<FlashLightDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("leftKeepTime", &FlashLightDetect::leftKeepTime);
    t.Field("rightKeepTime", &FlashLightDetect::rightKeepTime);
}
