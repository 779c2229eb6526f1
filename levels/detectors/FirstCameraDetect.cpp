/*
 * Supplies the cab-view time from the mission state; KeepTimeDetect does the comparing, reporting
 * and switching off.
 */
#include "levels/detectors/FirstCameraDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

float FirstCameraDetect::KeptTime(const InGameMission& mission) const { return mission.firstCameraKeepTime; }

void FirstCameraDetect::Describe(engine::TypeBuilder<FirstCameraDetect>& t) { t.Base<KeepTimeDetect>(); }
