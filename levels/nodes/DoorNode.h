#pragma once
// Shows or hides the HUD's door indicator (with the opening sound) and completes at once.
#include "levels/nodes/MissionNode.h"

class DoorNode : public MissionNode {
public:
    bool isOpen = true;

    void MissionStart() override;

    static void Describe(engine::TypeBuilder<DoorNode>& t);
};
