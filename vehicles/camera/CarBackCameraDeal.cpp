/*
 * Sets the yaw offset of the follow camera's active preset each frame, but only while that preset
 * is the back view.
 */
#include "vehicles/camera/CarBackCameraDeal.h"

#include "engine/reflect/TypeBuilder.h"
#include "vehicles/camera/SmoothFollow.h"

void CarBackCameraDeal::Awake() {
    if (!followcamera) followcamera = GetComponent<SmoothFollow>();
}

void CarBackCameraDeal::Update() {
    if (!followcamera || !followcamera->nowFollowData) return;
    SmoothFollowData& view = *followcamera->nowFollowData;
    if (view.name != "CarBack") return;
    // Yaw is replaced, not added to, so repeated frames do not build up; x and z stay.
    view.angleOffset = {view.angleOffset.x, useAngel ? -45.0f : 0.0f, view.angleOffset.z};
}

void CarBackCameraDeal::Describe(engine::TypeBuilder<CarBackCameraDeal>& t) {
    t.Base<engine::Script>();
    t.Field("useAngel", &CarBackCameraDeal::useAngel);
    t.Field("followcamera", &CarBackCameraDeal::followcamera);
}
