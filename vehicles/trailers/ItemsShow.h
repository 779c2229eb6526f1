#pragma once
// Cargo spots on a deck: an item handed over is parented to the display at one of the recorded
// spots and loses its own mesh (its child parts stay visible).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class ItemsShow : public engine::Script {
public:
    std::vector<engine::Ref<engine::Transform>> items;  // markers of the spots
    std::vector<engine::Vector3> localPositions;
    std::vector<engine::Quaternion> localRotations;

    // A spot number outside the recorded spots is logged and the item left where it is.
    void setIteMShow(int number, engine::Transform* item);
    // Editor set-up: records the local pose of every marker.
    void getPositions();

    static void Describe(engine::TypeBuilder<ItemsShow>& t);
};
