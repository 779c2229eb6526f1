#include "tools/autopilot/TowedBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "vehicles/Velmora.h"

engine::Rigidbody* TowedBody::Of(const kits::CarController& car) {
    const Velmora* velmora = car.gameObject()->GetComponent<Velmora>();
    if (!velmora) velmora = car.gameObject()->GetComponentInParent<Velmora>();
    engine::GameObject* body = velmora ? velmora->nowConnetBody.get() : nullptr;
    return body ? body->GetComponent<engine::Rigidbody>() : nullptr;
}
