#pragma once
// Base of the level's trigger volumes that react to the vehicle's footprint collider (an object
// named exactly "ParkCube"). Zones keep no count: every matching collider that enters or leaves
// calls the zone again.
#include "engine/core/Script.h"

class FootprintZone : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void FootprintEntered() {}
    virtual void FootprintLeft() {}

    static void Describe(engine::TypeBuilder<FootprintZone>& t);
};
