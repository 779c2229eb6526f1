#pragma once
// Star task: use both indicators, each for longer than its time (default 1 s); level 1 then goes
// on to its next tip. Settings: "leftKeepTime", "rightKeepTime", "missionId".
#include "levels/detectors/StarTaskDetector.h"

class FlashLightDetect : public StarTaskDetector {
public:
    float leftKeepTime = 1.0f;
    float rightKeepTime = 1.0f;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<FlashLightDetect>& t);

protected:
    void Judge(InGameMission& mission) override;
};
