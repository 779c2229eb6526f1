/*
 * Turns a level's star flags, task texts and target lists into what the HUD and the arrow ask for.
 * InitData has to run first, since until then the task texts are blank. The star setters share
 * StarFlag and the two text getters share TaskInfo, so each pair has its 1 to 3 range check in one
 * place. Setting a star leaves the screen alone; FreashStars must be called afterwards to carry
 * the flags to the tweens.
 */
#include "levels/rule/InGameMission.h"

#include <limits>

#include "core/helpers/ExtensityMethod.h"
#include "core/records/GameDataExtensions.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/LevelTweens.h"

void InGameMission::InitData(std::shared_ptr<LevelData> data) {
    levelData = std::move(data);
    // The texts are reset to three blanks, not cleared, because TaskInfo indexes missionInfos
    // without looking at its size.
    if (GameDataExtensions::IsNullOrEmpty(levelData)) {
        engine::LogError("InGameMission: no level record, the task texts stay empty");
        missionInfos = {"", "", ""};
        return;
    }
    missionInfos = {levelData->mission1.get(), levelData->mission2.get(), levelData->mission3.get()};
}

// Maps a star number to its flag inside this object, so callers write through the pointer. Any
// other number gives null, which OpenStar and CloseStar test before writing.
bool* InGameMission::StarFlag(int index) {
    switch (index) {
        case 1:
            return &star1;
        case 2:
            return &star2;
        case 3:
            return &star3;
        default:
            return nullptr;
    }
}

void InGameMission::OpenStar(int index) {
    if (bool* flag = StarFlag(index)) *flag = true;
}

void InGameMission::CloseStar(int index) {
    if (bool* flag = StarFlag(index)) *flag = false;
}

void InGameMission::FreashStars() {
    for (int k = 1; k <= 3; ++k) {
        std::string name = "BestStar" + std::to_string(k);
        // The pointer is used untested here because k stays within 1 to 3, the range StarFlag
        // answers.
        if (*StarFlag(k))
            LevelTweens::ShowTween(name);
        else
            LevelTweens::HideTween(name);
    }
}

// Shared body of SucceedInfo and FailInfo; caller serves just to name the asking method in the
// warning.
std::string InGameMission::TaskInfo(int index, const char* caller) {
    if (index < 1 || index > 3) {
        engine::LogWarning(std::string("InGameMission.") + caller + ": no task " + std::to_string(index));
        return {};
    }
    // Tasks count from 1 for callers but from 0 in the text and the vector: index 2 gives "TASK1 "
    // followed by missionInfos[1].
    return "TASK" + std::to_string(index - 1) + " " + missionInfos[index - 1];
}

std::string InGameMission::SucceedInfo(int index) {
    return TaskInfo(index, "SucceedInfo");
}

std::string InGameMission::FailInfo(int index) {
    return TaskInfo(index, "FailInfo");
}

void InGameMission::AddHit() {
    // A hit outside the zone is dropped, not kept for later, so the flag must be set before the
    // hit arrives.
    if (isInCanNotHitTrigger) ++totalHitTimes;
}

void InGameMission::AddNpcHit() {
    // Separate from totalHitTimes: this call does not raise the total as well.
    if (isInCanNotHitTrigger) ++npcHitTimes;
}

float InGameMission::GetTwoTargetDistance(engine::Transform* a, engine::Transform* b) {
    // Infinity makes a missing end lose to any real target when GetNearestTarget compares
    // distances.
    if (!a || !b) return std::numeric_limits<float>::infinity();
    // point1 and point2 are members used as scratch space, so each measurement overwrites the
    // last. With y zeroed, (0, 5, 0) and (3, 90, 4) are 5 apart.
    point1 = a->position();
    point2 = b->position();
    point1.y = 0;
    point2.y = 0;
    return engine::Vector3::Distance(point1, point2);
}

engine::Transform* InGameMission::GetNearestTarget(engine::Transform* from, bool other) {
    std::vector<engine::Ref<engine::Transform>>& list = other ? othertarget : mainTarget;
    // Cleans the stored list itself, and does so before the empty test and front(), so that a list
    // holding nothing but destroyed targets gives null.
    ExtensityMethod::ClearNullItem(list);
    if (list.empty()) return nullptr;
    engine::Transform* best = list.front().get();
    // With a null from, every distance is infinity, no later entry is smaller, and the first entry
    // is returned.
    float bestDistance = GetTwoTargetDistance(from, best);
    for (size_t i = 1; i < list.size(); ++i) {
        float distance = GetTwoTargetDistance(from, list[i].get());
        // Strictly smaller, so of two equally near targets the one added first stays chosen.
        if (distance < bestDistance) {
            best = list[i].get();
            bestDistance = distance;
        }
    }
    return best;
}

// Registers the flags, texts and counters for reflection by name. The level record, both target
// lists and the scratch points are left out.
void InGameMission::Describe(engine::TypeBuilder<InGameMission>& t) {
    t.Base<engine::Script>();
    t.Field("star1", &InGameMission::star1);
    t.Field("star2", &InGameMission::star2);
    t.Field("star3", &InGameMission::star3);
    t.Field("missionInfos", &InGameMission::missionInfos);
    t.Field("nowCarspeed", &InGameMission::nowCarspeed);
    t.Field("openLeftFlashTime", &InGameMission::openLeftFlashTime);
    t.Field("openRightFlashTime", &InGameMission::openRightFlashTime);
    t.Field("doubleFlashKeepTime", &InGameMission::doubleFlashKeepTime);
    t.Field("swperKeepTime", &InGameMission::swperKeepTime);
    t.Field("maxSpeedKeepTime", &InGameMission::maxSpeedKeepTime);
    t.Field("totalRunDistance", &InGameMission::totalRunDistance);
    t.Field("arrowCtrlKeeptime", &InGameMission::arrowCtrlKeeptime);
    t.Field("wheelCtrlKeepTime", &InGameMission::wheelCtrlKeepTime);
    t.Field("gravityCtrlKeepTime", &InGameMission::gravityCtrlKeepTime);
    t.Field("firstCameraKeepTime", &InGameMission::firstCameraKeepTime);
    t.Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger);
    t.Field("totalHitTimes", &InGameMission::totalHitTimes);
    t.Field("npcHitTimes", &InGameMission::npcHitTimes);
    t.Field("parkFailTimes", &InGameMission::parkFailTimes);
    t.Method("FreashStars", &InGameMission::FreashStars);
    t.Method("AddHit", &InGameMission::AddHit);
    t.Method("AddNpcHit", &InGameMission::AddNpcHit);
}
