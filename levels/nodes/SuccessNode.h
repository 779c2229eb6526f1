#pragma once
// The end of a level's main chain: it posts "MissionComplete", which starts the level rule's win,
// whatever side missions are still running. It never completes itself.
#include "levels/nodes/MissionNode.h"

class SuccessNode : public MissionNode {
public:
    void MissionStart() override;

    static void Describe(engine::TypeBuilder<SuccessNode>& t);
};
