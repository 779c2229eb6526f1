#pragma once
// Star task (kept from the start): leave a bay's centre fewer than "maxTime" times (default 1).
// "maxTime" is a count. Settings: "missionId", "maxTime".
#include "levels/detectors/StarTaskDetector.h"

class ParkFaildetect : public StarTaskDetector {
public:
    int maxTime = 1;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<ParkFaildetect>& t);

protected:
    void Begin() override { OpenStar(); }
    void Judge(InGameMission& mission) override;
};
