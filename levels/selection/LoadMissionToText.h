#pragma once
// Shows the three task texts of the current level when it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Text;
}

class LoadMissionToText : public engine::Script {
public:
    std::vector<engine::Ref<engine::Text>> list;

    void Start() override;

    static void Describe(engine::TypeBuilder<LoadMissionToText>& t);
};
