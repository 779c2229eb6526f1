/*
 * Turns steering input into motion for two scripts that share no state: one picks an animation
 * state from the touch axis, the other eases a yaw angle after the virtual input.
 */
#include "vehicles/extras/DriverMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Animator.h"
#include "kits/touch/TouchAxisRegistry.h"

void DriverMan::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
}

void DriverMan::Update() {
    engine::Animator* figure = animator.get();
    kits::TouchAxisRegistry* axes = kits::TouchAxisRegistry::Current();
    if (!figure || !axes) return;
    oldAxis = axes->GetAxis("Horizontal");
    const char* state = oldAxis > 0.0f ? "DriveTurnRight" : oldAxis < 0.0f ? "DriveTurnLeft" : "IdleDrive";
    // A state already current on layer 0 is left alone, so holding a direction does not fade into
    // it again.
    if (!figure->GetCurrentAnimatorStateInfo(0).IsName(state)) figure->CrossFade(state, 0.1f);
}

void DriverMan::Describe(engine::TypeBuilder<DriverMan>& t) {
    t.Base<engine::Script>();
    t.Field("animator", &DriverMan::animator);
}

void TLJHear::Update() {
    // At full axis the goal is 10 degrees; a 0.02 s frame moves at most 1 degree, so centre to
    // full takes ten frames.
    nowangel = engine::Mathf::MoveTowards(nowangel, 10.0f * engine::VirtualInput::GetAxis("Horizontal"),
                                          50.0f * engine::Time::deltaTime);
    transform()->SetLocalEulerAngles({-90.0f, nowangel, 0.0f});
}

void TLJHear::Describe(engine::TypeBuilder<TLJHear>& t) {
    t.Base<engine::Script>();
    t.Field("nowangel", &TLJHear::nowangel);
}
