#pragma once
// A mission step in which the vehicle parks under a scripted crane that loads the mission's item
// onto its trailer: the bay's completion notification starts the crane (a child of this node),
// which completes the node once the item is on the trailer.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"

class CranOnItemNode : public MissionNode {
public:
    bool isOther = false;
    engine::Ref<engine::GameObject> parkArea;

    void GetExData() override;
    void MissionStart() override;
    // Only a running node completes: the crane's report after the node is done is ignored.
    void MissionComplete() override;
    void Init();

    void Awake() override;

    static void Describe(engine::TypeBuilder<CranOnItemNode>& t);
};
