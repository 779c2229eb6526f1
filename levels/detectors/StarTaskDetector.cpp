/*
 * Runs the life that star tasks share: Start checks the star number and calls Begin, Update passes
 * the mission state to Judge, and the subclass ends by reporting to the level rule and calling
 * Finish. The flag stopped_ marks a detector that must no longer judge, whether it has finished or
 * could not start.
 */
#include "levels/detectors/StarTaskDetector.h"

#include <string>

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/nodes/TipNode.h"

// With missionId 0 or 4 Begin is never called, so no star is opened and no delayed check is
// scheduled.
void StarTaskDetector::Start() {
    if (missionId < 1 || missionId > 3) {
        engine::LogError(gameObject()->name + ": missionId " + std::to_string(missionId) +
                             " is not a star task (1 to 3), the detector does nothing",
                         this);
        stopped_ = true;
        return;
    }
    Begin();
}

void StarTaskDetector::Update() {
    if (stopped_) return;
    if (InGameMission* mission = Mission()) Judge(*mission);
}

InGameMission* StarTaskDetector::Mission() {
    InGameMission* mission = LevelRuleLink::Mission();
    // Update asks every frame, so the flag keeps the warning from filling the log.
    if (!mission && !warnedNoLevel_) {
        engine::LogWarning(gameObject()->name + ": no running level, the star task is not judged", this);
        warnedNoLevel_ = true;
    }
    return mission;
}

void StarTaskDetector::ReportEarned() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule()) rule->CompleteInGameMission(missionId);
}

void StarTaskDetector::ReportLost() {
    if (CarParkGameRule* rule = LevelRuleLink::Rule()) rule->FailInGameMission(missionId);
}

void StarTaskDetector::Finish() {
    // The flag also covers calls that don't come through Update, such as CarNeedDetect::Detect,
    // which tests it itself.
    stopped_ = true;
    gameObject()->SetActive(false);
}

void StarTaskDetector::OpenStar() {
    InGameMission* mission = Mission();
    if (!mission) return;
    mission->OpenStar(missionId);
    mission->FreashStars();
}

void StarTaskDetector::StartLevelOneTip() {
    auto user = Main::Sington()->GetUserData();
    if (!user || user->nowlevel != 1) return;
    // Found by name only while idle: a running or finished tip has a suffix on its name.
    engine::GameObject* holder = engine::GameObject::Find("(Level1Tip3)");
    TipNode* tip = holder ? holder->GetComponent<TipNode>() : nullptr;
    if (tip && !tip->used) MissionNode::StartNode(tip);
}

void StarTaskDetector::Describe(engine::TypeBuilder<StarTaskDetector>& t) {
    t.Base<EasyPrefabExData>();
    t.Field("missionId", &StarTaskDetector::missionId);
}
