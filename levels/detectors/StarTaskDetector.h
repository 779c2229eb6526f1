#pragma once
// Base of the star-task detectors: a component of the level template that judges one side task
// ("missionId", stars 1 to 3) and reports it to the level rule once. Earn-kind detectors start
// with the star closed and earn it when their condition first holds; keep-kind detectors open the
// star when they start and lose it when their condition first breaks. Either way the detector's
// object is then switched off. Settings are named values (see EasyPrefabExData) applied before
// the first frame; subclasses register theirs, "missionId" included, in their own order.
#include "core/settings/EasyPrefabExData.h"

class InGameMission;

class StarTaskDetector : public EasyPrefabExData {
public:
    int missionId = 2;

    void Start() final;
    void Update() final;

    static void Describe(engine::TypeBuilder<StarTaskDetector>& t);

protected:
    // After the checks of Start: open the star (keep kind), read the settings it needs.
    virtual void Begin() {}
    // Every frame until the detector has reported.
    virtual void Judge(InGameMission& mission) = 0;

    // Reports to the level rule; Finish switches the detector off.
    void ReportEarned();
    void ReportLost();
    void Finish();
    void Earn() {
        ReportEarned();
        Finish();
    }
    void Lose() {
        ReportLost();
        Finish();
    }
    // Keep kind: the star counts as won until the detector says otherwise.
    void OpenStar();
    // The running level's mission state; null, logged once, outside a level.
    InGameMission* Mission();
    // After a level-1 task is earned its next tip ("(Level1Tip3)") starts, when still unused.
    static void StartLevelOneTip();

    bool stopped_ = false;

private:
    bool warnedNoLevel_ = false;
};
