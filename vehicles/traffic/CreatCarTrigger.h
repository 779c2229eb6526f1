#pragma once
// A traffic spawn point: a trigger volume on a road. The traffic zone ("CarMainTrigger") reaching
// it asks for a car when no traffic car stands in it and the volume is clear of the player's
// vehicle; the player's footprint ("ParkCube") passing through stores the respawn pose, turned
// to face the way the vehicle was driving.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
}
namespace kits {
class Spline;
class SplineControlPoint;
}  // namespace kits
class EasyTrafficSystem;

class CreatCarTrigger : public engine::Script {
public:
    engine::Ref<EasyTrafficSystem> rootSystem;
    engine::Ref<kits::SplineControlPoint> target;  // the road's control point at or after this spot
    std::vector<engine::Ref<engine::GameObject>> occupyCars;

    // The first control point of the road, in order, whose parameter is at least tf.
    static kits::SplineControlPoint* GetTarget(kits::Spline* road, float tf);
    // Drops destroyed cars from occupyCars.
    void ClearEmpty();
    // Something that is not a trigger and has a rigid body (a car, the player) inside the volume.
    bool IsSpawnVolumeBlocked() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CreatCarTrigger>& t);
};
