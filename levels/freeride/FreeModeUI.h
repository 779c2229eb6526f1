#pragma once
// Shows the screen objects that belong to the chosen mode: free ride's or the career's.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
}

class FreeModeUI : public engine::Script {
public:
    std::vector<engine::Ref<engine::GameObject>> freeModeUI;
    std::vector<engine::Ref<engine::GameObject>> nomalModeUI;

    void Start() override;
    void SetModeUI(bool isFreeMode);

    static void Describe(engine::TypeBuilder<FreeModeUI>& t);
};
