#pragma once
// Thins randomly placed mission points while a level is built: `number` mission points and one
// final point stay, the start point takes the pose of one of the others, and the rest go.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class LevelCreator : public engine::Script {
public:
    std::vector<engine::Ref<engine::GameObject>> missionlist;
    std::vector<engine::Ref<engine::GameObject>> finallist;
    engine::Ref<engine::Transform> startpoint;
    int number = 4;

    void CreartLevel();

    static void Describe(engine::TypeBuilder<LevelCreator>& t);
};
