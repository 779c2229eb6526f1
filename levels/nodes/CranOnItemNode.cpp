/*
 * Shows the parking bay and lists the node as a mission target while it runs, and undoes both on
 * completion.
 */
#include "levels/nodes/CranOnItemNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/rule/MissionTargets.h"

void CranOnItemNode::Awake() {
    MissionNode::Awake();
    // Init reads isOther 0.1 seconds after Awake, so a value set in between still counts.
    Invoke("Init", 0.1f);
}

void CranOnItemNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void CranOnItemNode::Init() {
    if (isOther && parkArea) SideMissionMarker::Paint(parkArea.get());
}

void CranOnItemNode::MissionStart() {
    MissionNode::MissionStart();
    // With isAutoComplete the base start has already completed the node; going on would show the
    // bay and add a target after their removal.
    if (!isActive) return;
    if (parkArea) parkArea->SetActive(true);
    MissionTargets::Add(transform(), isOther);
}

void CranOnItemNode::MissionComplete() {
    if (!isActive) return;
    MissionTargets::Remove(transform(), isOther);
    if (parkArea) parkArea->SetActive(false);
    MissionNode::MissionComplete();
}

void CranOnItemNode::Describe(engine::TypeBuilder<CranOnItemNode>& t) {
    t.Base<MissionNode>();
    t.Field("isOther", &CranOnItemNode::isOther);
    t.Field("parkArea", &CranOnItemNode::parkArea);
    t.Method("Init", &CranOnItemNode::Init);
}
