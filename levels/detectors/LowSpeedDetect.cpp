/*
 * Spends the keepTime allowance frame by frame while the car is slow, and loses the star when it
 * runs out.
 */
#include "levels/detectors/LowSpeedDetect.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void LowSpeedDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(lowSpeed, "lowSpeed");
    RegisterValue(keepTime, "keepTime");
}

void LowSpeedDetect::Judge(InGameMission& mission) {
    if (mission.nowCarspeed >= lowSpeed) return;
    keepTime -= engine::Time::deltaTime;
    // Exactly 0 left still keeps the star; the next slow frame loses it.
    if (keepTime < 0) Lose();
}

void LowSpeedDetect::Describe(engine::TypeBuilder<LowSpeedDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("lowSpeed", &LowSpeedDetect::lowSpeed);
    t.Field("keepTime", &LowSpeedDetect::keepTime);
}
