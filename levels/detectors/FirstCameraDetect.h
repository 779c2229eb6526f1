#pragma once
// Star task: drive in the cab view for longer than "keepTime" seconds (default 5).
#include "levels/detectors/KeepTimeDetect.h"

class FirstCameraDetect : public KeepTimeDetect {
public:
    static void Describe(engine::TypeBuilder<FirstCameraDetect>& t);

protected:
    float KeptTime(const InGameMission& mission) const override;
};
