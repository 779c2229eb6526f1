/*
 * Update rebuilds the walking velocity from the axes each frame, while the vertical part of
 * moveDirection carries over and builds up under gravity. The velocity uses the facing from before
 * this frame's turn, and the move comes last.
 */
#include "tools/props/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Animator.h"
#include "kits/touch/TouchInput.h"

using engine::Quaternion;
using engine::Vector3;

void Player::Update() {
    const float dt = engine::Time::deltaTime;
    const float v = kits::TouchInput::GetAxis("Vertical");
    const float h = kits::TouchInput::GetAxis("Horizontal");
    engine::Transform* t = transform();
    moveDirection = Vector3(0, moveDirection.y, 0) + t->forward() * v * speed;
    moveDirection.y -= gravity * dt;
    const float turn = v < 0 ? -h : h;
    // The model keeps its last facing when the walk stops. The blend covers a share of the
    // remaining angle: at dt 0.02 it is 0.02 * 5 = 0.1 per frame.
    if (body && v != 0) {
        Quaternion goal = Quaternion::Euler(0, v > 0 ? 0.0f : 180.0f, 0);
        body->SetLocalRotation(Quaternion::Lerp(body->localRotation(), goal, dt * 5));
    }
    t->Rotate(Vector3(0, turn * 100 * dt, 0));
    ChangeState(v != 0 || turn != 0 ? PlayerState::walk : PlayerState::stand);
    // There is no character controller in our physics: the character moves by its velocity.
    t->SetPosition(t->position() + moveDirection * dt);
}

// Repeated calls with the same state return early, so the trigger is set on a change and not every
// frame.
void Player::ChangeState(PlayerState newState) {
    if (newState == state) return;
    state = newState;
    if (animator) animator->SetTrigger(state == PlayerState::walk ? "Walk" : "Stand");
}

void Player::Describe(engine::TypeBuilder<Player>& t) {
    t.Base<engine::Script>();
    t.Field("animator", &Player::animator);
    t.Field("body", &Player::body);
    t.Field("speed", &Player::speed);
    t.Field("gravity", &Player::gravity);
    t.Field("state", &Player::state);
    t.Field("forwardVelocity", &Player::forwardVelocity);
    t.Field("moveDirection", &Player::moveDirection);
}
