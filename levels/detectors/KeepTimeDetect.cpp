/*
 * Holds the test its subclasses share: they choose the time through KeptTime and may add a
 * follow-up in Earned.
 */
#include "levels/detectors/KeepTimeDetect.h"

#include "engine/reflect/TypeBuilder.h"

void KeepTimeDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
}

void KeepTimeDetect::Judge(InGameMission& mission) {
    if (KeptTime(mission) <= keepTime) return;
    Earn();
    // Runs after the star is reported and the object switched off.
    Earned();
}

void KeepTimeDetect::Describe(engine::TypeBuilder<KeepTimeDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("keepTime", &KeepTimeDetect::keepTime);
}
