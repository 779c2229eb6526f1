#pragma once
// When enabled, glides the main camera to a stored local position in 0.5 s.
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class ShowCarCameraInfo : public engine::Script {
public:
    engine::Vector3 targetPosition;

    void OnEnable() override;
    // Set-up action: stores the main camera's local position.
    void ReadTargetCamera();

    static void Describe(engine::TypeBuilder<ShowCarCameraInfo>& t);
};
