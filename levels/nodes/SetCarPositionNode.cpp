/*
 * Places the player's vehicle in two timed steps, both invoked by name. Start runs the node's own
 * init and start if nothing else has, then schedules SetCarPosition, which freezes the body, moves
 * it and completes the node. CarSetPoint later unfreezes the same vehicle, which placed_ remembers
 * between the two calls. The next mission step can therefore begin while the vehicle is still
 * held.
 */
#include "levels/nodes/SetCarPositionNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "vehicles/Velmora.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

void SetCarPositionNode::Start() {
    if (view) view->SetActive(false);
    // Guards only the init and start; the placing below is scheduled either way.
    if (!isActive) {  // something may have started it already
        MissionInit();
        MissionStart();
    }
    Invoke("SetCarPosition", kPlaceDelay);
}

// The body may sit on the tagged object or above it.
engine::Rigidbody* SetCarPositionNode::VehicleBody(engine::GameObject* vehicle) {
    if (!vehicle) return nullptr;
    // A body on the object itself is preferred, and the parents are searched only without one.
    if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) return body;
    return vehicle->GetComponentInParent<engine::Rigidbody>();
}

void SetCarPositionNode::SetCarPosition() {
    engine::GameObject* vehicle = LevelRuleLink::PlayerVehicle();
    engine::Rigidbody* body = VehicleBody(vehicle);
    if (body) {
        engine::Transform* moved = body->transform();
        // Made kinematic before the move, so that the simulation does not act on the body until
        // CarSetPoint lets it go.
        body->SetIsKinematic(true);
        moved->SetPositionAndRotation(transform()->position(), transform()->rotation());
        // The up axis is read after the new rotation is set, so the lift follows the start point's
        // tilt: an upright node at (10, 0, 5) gives (10, 1, 5).
        moved->SetPosition(moved->position() + moved->up() * kLift);
        placed_ = body->gameObject();
        // The level's start is where a reset puts the vehicle until it passes a spawn point.
        CarParkGameRule* rule = LevelRuleLink::Rule();
        if (rule && rule->trafficSystem)
            rule->trafficSystem->FreashPoint(transform()->position(), transform()->eulerAngles());
        Invoke("CarSetPoint", kPlaceDelay);
        body->SetAngularVelocity(engine::Vector3::zero());
    } else if (vehicle) {
        engine::LogError(gameObject()->name + ": the player vehicle has no rigid body, it is not placed", this);
    }
    // Reached with or without a placed vehicle, so a missing one does not hold up the level.
    MissionComplete();
}

void SetCarPositionNode::CarSetPoint() {
    // The vehicle may have been destroyed during the delay.
    if (!placed_) return;
    if (auto* body = VehicleBody(placed_.get())) body->SetIsKinematic(false);
    if (auto* velmora = placed_->GetComponent<Velmora>()) velmora->freshCollider();
}

void SetCarPositionNode::Describe(engine::TypeBuilder<SetCarPositionNode>& t) {
    t.Base<MissionNode>();
    t.Field("view", &SetCarPositionNode::view);
    t.Method("SetCarPosition", &SetCarPositionNode::SetCarPosition);
    t.Method("CarSetPoint", &SetCarPositionNode::CarSetPoint);
}
