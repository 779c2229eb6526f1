#pragma once
// The entry node of every level: before its first frame it starts itself, and 0.1 s later puts
// the player's vehicle on its start point (the node's position and heading, lifted 1 along the
// vehicle's up axis), held still as a kinematic body, and completes; another 0.1 s later the
// vehicle is let go to the simulation and its wheels are seated again.
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace engine {
class GameObject;
class Rigidbody;
}

class SetCarPositionNode : public MissionNode {
public:
    static constexpr float kPlaceDelay = 0.1f;
    static constexpr float kLift = 1.0f;

    engine::Ref<engine::GameObject> view;  // the start marker, hidden in play

    void Start() override;
    // Called by name: puts the vehicle on the start point, then completes.
    void SetCarPosition();
    // Called by name: hands the placed vehicle back to the simulation.
    void CarSetPoint();

    static void Describe(engine::TypeBuilder<SetCarPositionNode>& t);

private:
    static engine::Rigidbody* VehicleBody(engine::GameObject* vehicle);
    engine::Ref<engine::GameObject> placed_;
};
