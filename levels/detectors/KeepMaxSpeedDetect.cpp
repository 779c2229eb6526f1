/*
 * Supplies the top-speed time from the mission state; KeepTimeDetect does the comparing, reporting
 * and switching off.
 */
#include "levels/detectors/KeepMaxSpeedDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

float KeepMaxSpeedDetect::KeptTime(const InGameMission& mission) const { return mission.maxSpeedKeepTime; }

void KeepMaxSpeedDetect::Describe(engine::TypeBuilder<KeepMaxSpeedDetect>& t) { t.Base<KeepTimeDetect>(); }
