/*
 * A KeepTimeDetect whose time comes from the mission's firstCameraKeepTime, read afresh at each
 * call.
 */
#include "levels/FirstCameraDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/InGameMission.h"

float FirstCameraDetect::KeptTime(const InGameMission& mission) const { return mission.firstCameraKeepTime; }

void FirstCameraDetect::Describe(engine::TypeBuilder<FirstCameraDetect>& t) { t.Base<KeepTimeDetect>(); }
