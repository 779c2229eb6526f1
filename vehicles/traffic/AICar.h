#pragma once
// An older waypoint driver: turns towards its point (at most 100 degrees a second), takes the
// point's next one within 3 units, and is pushed along its forward axis at 10 units a second and
// pressed down with a force of 10000 every physics step.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}
class RoadPoint;

class AICar : public engine::Script {
public:
    engine::Ref<RoadPoint> point;
    engine::Vector3 oldRotation;
    engine::Vector3 saveangle;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<AICar>& t);

private:
    engine::Ref<engine::Rigidbody> body_;
};
