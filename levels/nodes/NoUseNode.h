#pragma once
// A pass-through step: started, it completes at once and jumps on. It does not run the base start,
// so it never shows as running and starts no children of its own.
#include "levels/nodes/MissionNode.h"

class NoUseNode : public MissionNode {
public:
    void MissionStart() override;

    static void Describe(engine::TypeBuilder<NoUseNode>& t);
};
