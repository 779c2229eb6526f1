/*
 * Turns a mission target's transform into a goal that can be planned for: a kind, a position, a
 * forward axis and, for parking, the bay. FromMission picks the target and hands it to Classify,
 * which decides from the components on and below the target's object. A null mission, start or
 * target yields a default goal of kind None.
 */
#include "tools/autopilot/AutopilotGoal.h"

#include "engine/core/GameObject.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/triggers/ParkArea.h"
#include "levels/nodes/ParkCarNode.h"

AutopilotGoal AutopilotGoal::FromMission(engine::Transform* from) {
    InGameMission* mission = LevelRuleLink::Mission();
    if (!mission || !from) return {};
    return Classify(mission->GetNearestTarget(from, false));
}

AutopilotGoal AutopilotGoal::Classify(engine::Transform* target) {
    AutopilotGoal goal;
    if (!target) return goal;
    engine::GameObject* node = target->gameObject();
    goal.source = target;
    goal.position = target->position();
    goal.forward = target->forward();

    // A bay named by a ParkCarNode wins even on an object that is also a guide point; the guide
    // point only rules out the search below the node.
    ParkArea* bay = nullptr;
    if (auto* park = node->GetComponent<ParkCarNode>()) bay = park->parckAre.get();
    // Other parking kinds keep their bay below the node.
    if (!bay && !node->GetComponent<GuidePointNode>()) bay = node->GetComponentInChildren<ParkArea>(true);

    // The bay's own position and axis replace the node's, because the vehicle is lined up with the
    // bay.
    if (bay) {
        goal.kind = Kind::Bay;
        goal.bay = bay;
        goal.position = bay->transform()->position();
        goal.forward = bay->transform()->forward();
        goal.needDir = bay->needDir;
    } else if (node->GetComponent<GuidePointNode>()) {
        goal.kind = Kind::Gate;
    } else {
        goal.kind = Kind::Point;
    }
    return goal;
}

const char* AutopilotGoal::KindName(Kind kind) {
    switch (kind) {
        case Kind::Gate:
            return "gate";
        case Kind::Bay:
            return "bay";
        case Kind::Point:
            return "point";
        case Kind::None:
            break;
    }
    return "none";
}
