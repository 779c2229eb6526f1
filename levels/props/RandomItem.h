#pragma once
// Picks one of several props at random and puts it under its own object: the cargo of the AI
// forklift, the load of the AI crane. A big prop takes the pose stored for it.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class RandomItem : public engine::Script {
public:
    std::vector<std::shared_ptr<engine::Template>> items;
    int itemNum = 0;
    engine::Ref<engine::GameObject> item;
    bool isBig = false;
    std::vector<engine::Vector3> localPositions;
    std::vector<engine::Quaternion> localRotations;

    void Start() override;
    void showRandomItems();
    // Set-up action: each template's own local pose becomes its stored pose.
    void getPositions();

    static void Describe(engine::TypeBuilder<RandomItem>& t);
};
