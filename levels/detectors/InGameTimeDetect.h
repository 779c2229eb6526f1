#pragma once
// Star task (kept from the start): finish within "maxTime" seconds (default 1). At the start the
// setting becomes the level clock's reading at which the star is lost: the clock minus
// "maxTime", cut to a whole number towards zero. The career clock counts down, so the star goes
// once more than "maxTime" seconds have passed; the free-ride clock counts up and never loses it.
// Settings: "missionId", "maxTime".
#include "levels/detectors/StarTaskDetector.h"

class InGameTimeDetect : public StarTaskDetector {
public:
    int maxTime = 1;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<InGameTimeDetect>& t);

protected:
    void Begin() override;
    void Judge(InGameMission& mission) override;
};
