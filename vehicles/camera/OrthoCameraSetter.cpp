/*
 * Fits the camera to the design size at start and stores that size in a static shared by every
 * instance.
 */
#include "vehicles/camera/OrthoCameraSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

void OrthoCameraSetter::Start() {
    screenSize = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) {
        camera->orthographic = true;
        camera->farClipPlane = 10000.0f;
        // This is half the visible height: 768 gives 384, and the position (512, 384) below then
        // puts world y = 0 on the bottom edge.
        camera->orthographicSize = targetHeight / 2.0f;
    }
    transform()->SetPosition({targetWidth / 2.0f, targetHeight / 2.0f, -1500.0f});
}

void OrthoCameraSetter::Describe(engine::TypeBuilder<OrthoCameraSetter>& t) {
    t.Base<engine::Script>();
    t.Field("targetWidth", &OrthoCameraSetter::targetWidth);
    t.Field("targetHeight", &OrthoCameraSetter::targetHeight);
}
