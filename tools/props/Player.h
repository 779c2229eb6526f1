#pragma once
// A simple walking character: the vertical axis walks forward or back, the horizontal one turns
// (mirrored while walking back), gravity pulls it down, and the animator hears "Walk" and "Stand".
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
}

class Player : public engine::Script {
public:
    enum class PlayerState { stand = 0, walk = 1 };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> body;  // the visible model, turned to face the walk
    float speed = 6.0f;
    float gravity = 20.0f;
    PlayerState state = PlayerState::stand;
    float forwardVelocity = 0.0f;
    engine::Vector3 moveDirection;

    void Update() override;
    void ChangeState(PlayerState newState);

    static void Describe(engine::TypeBuilder<Player>& t);
};
