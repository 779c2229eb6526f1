#pragma once
// Star task: hold top speed for longer than "keepTime" seconds (default 5).
#include "levels/detectors/KeepTimeDetect.h"

class KeepMaxSpeedDetect : public KeepTimeDetect {
public:
    static void Describe(engine::TypeBuilder<KeepMaxSpeedDetect>& t);

protected:
    float KeptTime(const InGameMission& mission) const override;
};
