/*
 * Edits the target lists held by the running level's InGameMission. Add and Remove both find their
 * list through TargetList, so a target must be removed with the same isOther it was added with.
 */
#include "levels/rule/MissionTargets.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/rule/InGameMission.h"

namespace {

// Points into the mission object, so the result is for immediate use, not for keeping. Null means
// the miss is already logged.
std::vector<engine::Ref<engine::Transform>>* TargetList(bool isOther) {
    CarParkGameRule* rule = LevelRuleLink::Rule();
    InGameMission* mission = rule ? rule->ingameMission.get() : nullptr;
    if (!mission) {
        engine::Log("MissionTargets: no running level, the arrow target is not kept");
        return nullptr;
    }
    return isOther ? &mission->othertarget : &mission->mainTarget;
}

}  // namespace

void MissionTargets::Add(engine::Transform* target, bool isOther) {
    if (!target) return;
    if (auto* list = TargetList(isOther)) list->emplace_back(target);
}

void MissionTargets::Remove(engine::Transform* target, bool isOther) {
    // Without this test a null target could match an entry whose object has been destroyed.
    if (!target) return;
    auto* list = TargetList(isOther);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [target](const auto& entry) { return entry.get() == target; });
    if (it != list->end()) list->erase(it);
}
