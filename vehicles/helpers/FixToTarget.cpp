/*
 * Two followers that read a target transform each frame and write their own; without a target the
 * pose stays as it is.
 */
#include "vehicles/helpers/FixToTarget.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void FixToTarget::LateUpdate() {
    engine::Transform* to = target.get();
    if (!to) return;
    transform()->SetPosition(to->position());
    transform()->SetForward(to->forward());
}

void FixToTarget::Describe(engine::TypeBuilder<FixToTarget>& t) {
    t.Base<engine::Script>();
    t.Field("target", &FixToTarget::target);
}

void RotateFollow::Update() {
    // Local y and z are set to 0 every frame, so turns made about them elsewhere do not last.
    if (engine::Transform* to = target.get()) transform()->SetLocalEulerAngles({to->eulerAngles().x, 0.0f, 0.0f});
}

void RotateFollow::Describe(engine::TypeBuilder<RotateFollow>& t) {
    t.Base<engine::Script>();
    t.Field("target", &RotateFollow::target);
}
