/*
 * Hooks a waiting body to a parked vehicle. ParkOK passes the parked part to Hook, which first
 * looks up every object it needs and logs and returns false at the first one missing. Only after
 * the last check does it turn the vehicle, place the body, join the two and release the body to
 * physics.
 */
#include "vehicles/trailers/ConnectBodyToTruck.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/Velmora.h"

void ConnectBodyToTruck::ParkOK(engine::GameObject* target) { Hook(target); }

bool ConnectBodyToTruck::Hook(engine::GameObject* target) {
    auto skip = [&](const std::string& why) {
        engine::LogError("ConnectBodyToTruck: " + why + ", the body is not hooked", this);
        return false;
    };
    if (!target) return skip("no parked vehicle");
    if (!body) return skip("no body to hook");
    auto* joint = body->GetComponent<engine::Joint>();
    auto* bodyRigid = body->GetComponent<engine::Rigidbody>();
    if (!joint || !bodyRigid) return skip(body->name + " has no joint or no rigid body");
    // The parked part may be any child of the vehicle, so the search for the coupling point and
    // components starts from its root.
    engine::Transform* vehicle = target->transform()->root();
    engine::Transform* connect = vehicle->Find(kConnectPoint);
    if (!connect) return skip(vehicle->gameObject()->name + " has no \"Connect\" point");
    auto* velmora = vehicle->gameObject()->GetComponent<Velmora>();
    if (!velmora) return skip(vehicle->gameObject()->name + " has no Velmora");
    auto* vehicleRigid = vehicle->gameObject()->GetComponent<engine::Rigidbody>();
    if (!vehicleRigid) return skip(vehicle->gameObject()->name + " has no rigid body");

    engine::Vector3 euler = vehicle->eulerAngles();
    // Only the heading is taken over: a vehicle at pitch 2, yaw 80 beside a body at yaw 90 ends at
    // pitch 2, yaw 90.
    euler.y = body->transform()->eulerAngles().y;
    vehicle->SetRotation(engine::Quaternion::Euler(euler));
    // Read after the turn, because turning the vehicle carries the coupling point below it to a
    // new place.
    body->transform()->SetPosition(connect->position());
    joint->SetConnectedBody(vehicleRigid);
    velmora->nowConnetBody = body;
    // Released last, so the body is already in place and joined when physics starts to move it.
    bodyRigid->SetIsKinematic(false);
    return true;
}

void ConnectBodyToTruck::Describe(engine::TypeBuilder<ConnectBodyToTruck>& t) {
    t.Base<engine::Script>();
    t.Field("body", &ConnectBodyToTruck::body);
    t.Method("ParkOK", &ConnectBodyToTruck::ParkOK);
}
