/*
 * Supplies the wiper time from the mission state; KeepTimeDetect does the comparing and reporting.
 */
#include "levels/detectors/swperDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

float swperDetect::KeptTime(const InGameMission& mission) const { return mission.swperKeepTime; }

void swperDetect::Describe(engine::TypeBuilder<swperDetect>& t) { t.Base<KeepTimeDetect>(); }
