#pragma once
// The walk points of a forklift-loading mission, one list per scene. Entries 0 and 2 are where the
// two approaches end beside the truck; entries 4 and 5 are driven to before them.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Transform;
}

class FouAiWalkPoints : public engine::Script {
public:
    static constexpr int kNeeded = 6;

    std::vector<engine::Ref<engine::Transform>> poss;

    static void Describe(engine::TypeBuilder<FouAiWalkPoints>& t);
};
