/*
 * Moves the main camera by tween each time the component is enabled, and does nothing when there
 * is no main camera.
 */
#include "vehicles/camera/ShowCarCameraInfo.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "kits/tween/TransformTweens.h"

void ShowCarCameraInfo::OnEnable() {
    if (engine::Camera* camera = engine::Camera::main())
        kits::TweenLocalMove(camera->transform(), targetPosition, 0.5f);
}

// The position is relative to the camera's parent, so a stored value fits only while that parent
// stays the same.
void ShowCarCameraInfo::ReadTargetCamera() {
    if (engine::Camera* camera = engine::Camera::main()) targetPosition = camera->transform()->localPosition();
}

void ShowCarCameraInfo::Describe(engine::TypeBuilder<ShowCarCameraInfo>& t) {
    t.Base<engine::Script>();
    t.Field("targetPosition", &ShowCarCameraInfo::targetPosition);
    t.Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}
