#pragma once
// Grants star task "missionIndex" through the level rule and completes at once.
#include "levels/nodes/MissionNode.h"

class CompleteOneMission : public MissionNode {
public:
    int missionIndex = 2;

    void GetExData() override;
    void MissionStart() override;

    static void Describe(engine::TypeBuilder<CompleteOneMission>& t);
};
