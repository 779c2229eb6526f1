#pragma once
// Star task: drive further than "distance" (default 100). Settings: "distance", "missionId".
#include "levels/detectors/StarTaskDetector.h"

class CarDistanceDetect : public StarTaskDetector {
public:
    float distance = 100.0f;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<CarDistanceDetect>& t);

protected:
    void Judge(InGameMission& mission) override;
};
