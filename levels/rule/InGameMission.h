#pragma once
// The mission state of one level: the three star flags, the level's task texts, the targets the
// mission arrow points at, and the counters that the cab code, triggers and parking sensors write
// and the star detectors read. It lives and dies with the driving scene, so every level starts
// from zero.
#include <memory>
#include <string>
#include <vector>

#include "core/records/LevelData.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class InGameMission : public engine::Script {
public:
    bool star1 = false;
    bool star2 = false;
    bool star3 = false;
    std::vector<std::string> missionInfos = {"", "", ""};
    std::shared_ptr<LevelData> levelData;
    std::vector<engine::Ref<engine::Transform>> mainTarget;   // arrow green
    std::vector<engine::Ref<engine::Transform>> othertarget;  // side missions, arrow red

    float nowCarspeed = 0;
    float openLeftFlashTime = 0;
    float openRightFlashTime = 0;
    float doubleFlashKeepTime = 0;
    float swperKeepTime = 0;
    float maxSpeedKeepTime = 0;
    float totalRunDistance = 0;
    float arrowCtrlKeeptime = 0;
    float wheelCtrlKeepTime = 0;
    float gravityCtrlKeepTime = 0;
    float firstCameraKeepTime = 0;
    bool isInCanNotHitTrigger = false;
    int totalHitTimes = 0;
    int npcHitTimes = 0;
    int parkFailTimes = 0;
    engine::Vector3 point1;
    engine::Vector3 point2;

    void InitData(std::shared_ptr<LevelData> data);
    // Stars 1 to 3; any other index changes nothing.
    void OpenStar(int index);
    void CloseStar(int index);
    void FreashStars();
    // "TASK" + (index - 1) + " " + the task text; empty, with a log line, outside 1 to 3.
    std::string SucceedInfo(int index);
    std::string FailInfo(int index);
    // Count only while the vehicle is inside a no-hit zone.
    void AddHit();
    void AddNpcHit();
    // Distance on the ground plane: heights do not count.
    float GetTwoTargetDistance(engine::Transform* a, engine::Transform* b);
    // The nearest target of the main (or side) list, destroyed entries dropped; ties keep the
    // earlier entry. Null when the list is empty.
    engine::Transform* GetNearestTarget(engine::Transform* from, bool other);

    static void Describe(engine::TypeBuilder<InGameMission>& t);

private:
    bool* StarFlag(int index);
    std::string TaskInfo(int index, const char* caller);
};
