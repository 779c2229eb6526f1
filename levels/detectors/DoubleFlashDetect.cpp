/*
 * Supplies the hazard-light time to KeepTimeDetect's test and starts the level 1 tip once the star
 * is reported.
 */
#include "levels/detectors/DoubleFlashDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

float DoubleFlashDetect::KeptTime(const InGameMission& mission) const { return mission.doubleFlashKeepTime; }

void DoubleFlashDetect::Earned() { StartLevelOneTip(); }

void DoubleFlashDetect::Describe(engine::TypeBuilder<DoubleFlashDetect>& t) { t.Base<KeepTimeDetect>(); }
