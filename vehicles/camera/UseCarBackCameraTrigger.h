#pragma once
// A trigger volume around a parking bay: while the vehicle's footprint ("ParkCube") is inside,
// the level rule tilts the back view by 45 degrees.
#include "engine/core/Script.h"

class UseCarBackCameraTrigger : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<UseCarBackCameraTrigger>& t);
};
