#pragma once
// Star task (kept from the start): hit fewer than "maxTime" things (default 1) where hits count,
// or only traffic cars with "onlyNpc". "maxTime" is a count. Settings: "onlyNpc", "missionId",
// "maxTime".
#include "levels/detectors/StarTaskDetector.h"

class CarHitDetect : public StarTaskDetector {
public:
    bool onlyNpc = false;
    int maxTime = 1;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<CarHitDetect>& t);

protected:
    void Begin() override { OpenStar(); }
    void Judge(InGameMission& mission) override;
};
