/*
 * Checks the time spent in each control layout against one shared limit, and switches off only
 * after all the layouts have been looked at.
 */
#include "levels/detectors/CtrlDetect.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"

void CtrlDetect::GetExData() {
    StarTaskDetector::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(missionId, "missionId");
    RegisterValue(arrowCtrl, "arrowCtrl");
    RegisterValue(wheelCtrl, "wheelCtrl");
    RegisterValue(gravityCtrl, "gravityCtrl");
}

void CtrlDetect::Judge(InGameMission& mission) {
    const struct {
        bool enabled;
        float time;
    } layouts[] = {
        {gravityCtrl, mission.gravityCtrlKeepTime},
        {wheelCtrl, mission.wheelCtrlKeepTime},
        {arrowCtrl, mission.arrowCtrlKeeptime},
    };
    bool earned = false;
    for (const auto& layout : layouts) {
        // A time equal to keepTime doesn't count: with 5, a layout at 5.0 is skipped and one at
        // 5.1 is reported.
        if (!layout.enabled || layout.time <= keepTime) continue;
        ReportEarned();
        earned = true;
    }
    // Finish waits until after the loop; Earn inside it would switch the detector off while later
    // layouts were still being reported.
    if (earned) Finish();
}

void CtrlDetect::Describe(engine::TypeBuilder<CtrlDetect>& t) {
    t.Base<StarTaskDetector>();
    t.Field("keepTime", &CtrlDetect::keepTime);
    t.Field("arrowCtrl", &CtrlDetect::arrowCtrl);
    t.Field("wheelCtrl", &CtrlDetect::wheelCtrl);
    t.Field("gravityCtrl", &CtrlDetect::gravityCtrl);
}
