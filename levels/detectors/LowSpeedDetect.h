#pragma once
// Star task (kept from the start): spend no more than "keepTime" seconds in all (default 10)
// below "lowSpeed" (default 5), standing still included. The allowance is used up in the setting
// itself, so the time below the speed adds up over the whole level. Settings: "missionId",
// "lowSpeed", "keepTime".
#include "levels/detectors/StarTaskDetector.h"

class LowSpeedDetect : public StarTaskDetector {
public:
    float lowSpeed = 5.0f;
    float keepTime = 10.0f;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<LowSpeedDetect>& t);

protected:
    void Begin() override { OpenStar(); }
    void Judge(InGameMission& mission) override;
};
