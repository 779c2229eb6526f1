/*
 * Carries one preset between a vehicle and the follow rig: handed over at run time, or read back
 * from the rig during set-up.
 */
#include "vehicles/camera/OverrideOmbraCamera.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/camera/SmoothFollow.h"

void OverrideOmbraCamera::OverrideTargetData(SmoothFollow* camera) {
    if (!camera) {
        engine::LogWarning("OverrideOmbraCamera: no follow camera to override", this);
        return;
    }
    // The rig picks the preset to replace by the name inside cameraData; cameraName plays no part
    // in the match.
    camera->OverrideCamera(cameraData);
}

void OverrideOmbraCamera::ReadNowCameraData() {
    SmoothFollow* camera = engine::FindObjectOfType<SmoothFollow>();
    if (!camera || !camera->nowFollowData) {
        engine::LogWarning("OverrideOmbraCamera: no active follow-camera preset to read", this);
        return;
    }
    // Copied by value, so assigning a different preset to the rig later leaves this one as read.
    cameraData = *camera->nowFollowData;
    cameraName = cameraData.name;
}

void OverrideOmbraCamera::Describe(engine::TypeBuilder<OverrideOmbraCamera>& t) {
    t.Base<engine::Script>();
    t.Field("cameraName", &OverrideOmbraCamera::cameraName);
    t.Field("cameraData", &OverrideOmbraCamera::cameraData);
    t.Method("ReadNowCameraData", &OverrideOmbraCamera::ReadNowCameraData);
}
