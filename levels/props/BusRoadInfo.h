#pragma once
// Carried by a bus: the path its passengers walk when boarding, from the kerb to the last point
// inside the door.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"

class BusRoadInfo : public engine::Script {
public:
    std::vector<engine::Ref<engine::Transform>> list;

    static void Describe(engine::TypeBuilder<BusRoadInfo>& t);
};
