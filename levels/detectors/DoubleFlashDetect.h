#pragma once
// Star task: keep the hazard lights on for longer than "keepTime" seconds (default 1); level 1
// then goes on to its next tip.
#include "levels/detectors/KeepTimeDetect.h"

class DoubleFlashDetect : public KeepTimeDetect {
public:
    DoubleFlashDetect() { keepTime = 1.0f; }

    static void Describe(engine::TypeBuilder<DoubleFlashDetect>& t);

protected:
    float KeptTime(const InGameMission& mission) const override;
    void Earned() override;
};
