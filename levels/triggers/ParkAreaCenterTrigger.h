#pragma once
// Rides on the crane's lifting disc and tells what the disc is over: the cargo's alignment
// trigger (a trigger collider named `targetName`) and the centre sensor of a parking bay. Only
// trigger colliders count.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/triggers/ParkTriger.h"

namespace engine {
class Transform;
}

class ParkAreaCenterTrigger : public engine::Script {
public:
    std::string targetName = "AdjustArea";
    engine::Ref<engine::Transform> target;
    engine::Ref<ParkTriger> centerTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<ParkAreaCenterTrigger>& t);

private:
    static ParkTriger* CenterSensorOf(const engine::Collider& other);
};
