#pragma once
// Star task: run the wipers for longer than "keepTime" seconds (default 5).
#include "levels/detectors/KeepTimeDetect.h"

class swperDetect : public KeepTimeDetect {
public:
    static void Describe(engine::TypeBuilder<swperDetect>& t);

protected:
    float KeptTime(const InGameMission& mission) const override;
};
