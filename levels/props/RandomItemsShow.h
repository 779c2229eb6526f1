#pragma once
// Shows one of several props at random under a holder, at the pose stored for that prop: the
// body a body-pickup node shows.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class RandomItemsShow : public engine::Script {
public:
    std::vector<std::shared_ptr<engine::Template>> items;
    std::vector<engine::Vector3> localPositions;
    std::vector<engine::Quaternion> localRotations;
    engine::Ref<engine::Transform> itemPosition;
    engine::Ref<engine::GameObject> singleObj;

    void showRandomItem();
    // Set-up actions: every template's own local pose, or `singleObj`'s pose appended.
    void getPositions();
    void getSinglePosition();

    static void Describe(engine::TypeBuilder<RandomItemsShow>& t);
};
