#pragma once
// An older waypoint chain: a point removes its own object when created; touching another point
// while it has no next one takes that point's next and removes the other (joining two chains).
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class RoadPoint : public engine::Script {
public:
    engine::Ref<RoadPoint> next;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LoadCar() {}

    static void Describe(engine::TypeBuilder<RoadPoint>& t);
};
