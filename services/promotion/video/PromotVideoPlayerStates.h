#pragma once
// The two looks of a promotion video slot: components and objects shown while a video is there,
// others while none is.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace PromotSystem {

class PromotVideoPlayerStates : public engine::Script {
public:
    std::vector<engine::Ref<engine::Behaviour>> availableBehaviours;
    std::vector<engine::Ref<engine::Behaviour>> unAvailableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> availableItems;
    std::vector<engine::Ref<engine::GameObject>> unAvailableItems;

    void SetTargetState(bool availableState);

    static void Describe(engine::TypeBuilder<PromotVideoPlayerStates>& t);
};

}  // namespace PromotSystem
