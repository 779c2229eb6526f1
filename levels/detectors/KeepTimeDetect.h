#pragma once
// Earn-kind detectors that wait for one mission-state time to pass "keepTime" seconds (the cab
// view, the wipers, top speed, the hazard lights). Settings: "keepTime", "missionId".
#include "levels/detectors/StarTaskDetector.h"

class KeepTimeDetect : public StarTaskDetector {
public:
    float keepTime = 5.0f;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<KeepTimeDetect>& t);

protected:
    virtual float KeptTime(const InGameMission& mission) const = 0;
    virtual void Earned() {}
    void Judge(InGameMission& mission) final;
};
