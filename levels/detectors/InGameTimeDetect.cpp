/*
 * Turns a time allowance into a clock reading at the start, then compares the level clock with it
 * each frame.
 */
#include "levels/detectors/InGameTimeDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"

void InGameTimeDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(missionId, "missionId");
    RegisterValue(maxTime, "maxTime");
}

void InGameTimeDetect::Begin() {
    OpenStar();
    CarParkGameRule* rule = LevelRuleLink::Rule("InGameTimeDetect");
    if (!rule) {
        // Without this stop, Judge would read maxTime as a clock reading while it still held the
        // allowance.
        stopped_ = true;
        return;
    }
    // Clock 120.7 and maxTime 60 give 60, so the star goes below 60.
    maxTime = static_cast<int>(rule->time - static_cast<float>(maxTime));
}

void InGameTimeDetect::Judge(InGameMission&) {
    CarParkGameRule* rule = LevelRuleLink::Rule();
    if (rule && rule->time < static_cast<float>(maxTime)) Lose();
}

void InGameTimeDetect::Describe(engine::TypeBuilder<InGameTimeDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("maxTime", &InGameTimeDetect::maxTime);
}
