#pragma once
// Beside a parking bay: when the tractor parks there ("ParkOK" with the parked part), the waiting
// body is put on the tractor's coupling point "Connect", joined to the tractor's rigid body and
// recorded as its hooked body. The tractor turns to the body's heading; its position stays.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class ConnectBodyToTruck : public engine::Script {
public:
    static constexpr const char* kConnectPoint = "Connect";

    engine::Ref<engine::GameObject> body;  // carries a rigid body and a character joint

    // A missing body, joint, body rigid body, "Connect" point or `Velmora` is logged and nothing
    // is moved.
    void ParkOK(engine::GameObject* target);

    static void Describe(engine::TypeBuilder<ConnectBodyToTruck>& t);

private:
    bool Hook(engine::GameObject* target);
};
