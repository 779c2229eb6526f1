#pragma once
// Star task: drive with a given control layout for longer than "keepTime" seconds (default 5).
// Each enabled layout (tilt, steering wheel, arrow buttons, in that order) whose time is over
// earns the star, so two layouts over the time in one frame report twice. Settings: "keepTime",
// "missionId", "arrowCtrl", "wheelCtrl", "gravityCtrl".
#include "levels/detectors/StarTaskDetector.h"

class CtrlDetect : public StarTaskDetector {
public:
    float keepTime = 5.0f;
    bool arrowCtrl = false;
    bool wheelCtrl = true;
    bool gravityCtrl = false;

    void GetExData() override;

    static void Describe(engine::TypeBuilder<CtrlDetect>& t);

protected:
    void Judge(InGameMission& mission) override;
};
