#pragma once
// The check-point reward of a guide point: taken once, when the vehicle's parking collider
// ("ParkCube") passes while the guide point on the same object is active. It plays its effect and
// sound, removes its object a moment later, raises its scene event and has the level rule pay.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class GuideNodeReward : public engine::Script {
public:
    std::shared_ptr<engine::Template> eatEffect;
    std::string eatSound = "Checkpoint";
    bool canUse = true;
    engine::Event enterEvent;

    // `other` is the object of the collider that came in.
    void BusEnter(engine::GameObject* other);

    static void Describe(engine::TypeBuilder<GuideNodeReward>& t);
};
