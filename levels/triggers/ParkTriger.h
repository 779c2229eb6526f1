#pragma once
// One sensor of a parking bay: counts the vehicle footprints ("ParkCube" colliders) inside it and
// remembers the last one that came in. A footprint leaving the bay's centre sensor (the object
// named "center") counts a park failure in the mission state. Sensors count on their own, so a
// bay that is switched off still knows what stands in it when it is switched on again.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Transform;
}

class ParkTriger : public engine::Script {
public:
    static constexpr const char* kFootprintName = "ParkCube";
    static constexpr const char* kCenterName = "center";

    int hitCount = 0;
    engine::Ref<engine::Transform> target;  // the last footprint in; none after any exit

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // What a contact does, by the collider's transform (tests drive these without physics).
    void FootprintEntered(engine::Transform* footprint);
    void FootprintLeft();

    // A sensor taken out of the level gets no exits for what stood in it; it starts empty again.
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ParkTriger>& t);
};
