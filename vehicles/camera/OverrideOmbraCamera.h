#pragma once
// A vehicle's own framing for one of the follow camera's presets (a tall bus needs its cab view
// higher than a van's); the level rule hands it to the rig when the vehicle arrives.
#include <string>

#include "engine/core/Script.h"
#include "vehicles/camera/SmoothFollowData.h"

class SmoothFollow;

class OverrideOmbraCamera : public engine::Script {
public:
    std::string cameraName;
    SmoothFollowData cameraData;

    void OverrideTargetData(SmoothFollow* camera);
    // Set-up aid: takes the scene rig's active preset as this vehicle's framing.
    void ReadNowCameraData();

    static void Describe(engine::TypeBuilder<OverrideOmbraCamera>& t);
};
