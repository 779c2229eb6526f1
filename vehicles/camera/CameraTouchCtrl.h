#pragma once
// The garage's orbit camera: turns around the shown car as the player swipes ("TX" turns, "TY"
// pitches between 2 and 89 degrees), drifts round by 3 degrees a second on its own, and goes back
// to its starting view on "ResetCamera".
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class CameraTouchCtrl : public engine::Script {
public:
    float speed = 0.5f;     // degrees per axis unit per second at 1280 pixels wide
    engine::Vector3 angle;  // goal angles; the template's value is the starting view
    engine::Vector3 nowAngle;
    engine::Vector3 oldAngle;

    void ResetCamera();

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CameraTouchCtrl>& t);
};
