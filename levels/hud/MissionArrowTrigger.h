#pragma once
// A trigger volume of level templates that carries a `show` flag for the mission arrow; its
// contacts change nothing.
#include "engine/core/Script.h"

class MissionArrowTrigger : public engine::Script {
public:
    bool show = true;

    static void Describe(engine::TypeBuilder<MissionArrowTrigger>& t);
};
