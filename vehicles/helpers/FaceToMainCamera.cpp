/*
 * Each frame takes the horizontal direction from the target to this object, multiplies it by
 * `direction` and uses it as the forward axis. The target is set once in Start, or stays as
 * configured when no main camera is required or found.
 */
#include "vehicles/helpers/FaceToMainCamera.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

void FaceToMainCamera::Start() {
    if (!requireMainCamera) return;
    if (engine::Camera* camera = engine::Camera::main()) target = camera->transform();
}

void FaceToMainCamera::Update() {
    engine::Transform* from = target.get();
    if (!from) return;
    engine::Vector3 away = transform()->position() - from->position();
    away.y = 0.0f;
    targetForward = away * static_cast<float>(direction);
    const engine::Vector3 facing = targetForward.normalized();
    // Equal x and z positions, or a `direction` of 0, give a zero vector that has no heading to
    // set.
    if (facing.sqrMagnitude() > 0.0f) transform()->SetForward(facing);
}

void FaceToMainCamera::Describe(engine::TypeBuilder<FaceToMainCamera>& t) {
    t.Base<engine::Script>();
    t.Field("requireMainCamera", &FaceToMainCamera::requireMainCamera);
    t.Field("target", &FaceToMainCamera::target);
    t.Field("direction", &FaceToMainCamera::direction);
}
