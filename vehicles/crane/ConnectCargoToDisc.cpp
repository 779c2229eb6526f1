#include "vehicles/crane/ConnectCargoToDisc.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/DiscControl.h"

void ConnectCargoToDisc::ParkOK(engine::GameObject* target) {
    targetDisc = target ? target->GetComponentInParent<DiscControl>() : nullptr;
    if (!targetDisc) {
        engine::LogWarning("ConnectCargoToDisc: what parked here is not a crane's disc", this);
        return;
    }
    if (isUnload)
        UnloadGood();
    else
        LoadGood();
}

void ConnectCargoToDisc::LoadGood() {
    if (!targetDisc) return;
    transform()->SetParent(targetDisc->cargoConnectRoot.get(), true);
    transform()->SetLocalPosition({});
    transform()->SetLocalRotation(engine::Quaternion::identity());
    auto* cargo = GetComponent<CargoBox>();
    if (!cargo || targetDisc->currentCargo) return;
    // A hanging cargo rides on the disc: its own body must not fall away under it.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    cargo->CancelInvoke("DestroyRigi");
    targetDisc->currentCargo = cargo;
    targetDisc->DoAttact();
    targetDisc->FreshDiscShadow();
    targetDisc->SetSensor();
}

void ConnectCargoToDisc::UnloadGood() {
    // Squared up only when it hangs on the disc itself: a drop place beside its bay would
    // otherwise jump to its parent's origin.
    if (targetDisc && transform()->IsChildOf(targetDisc->transform())) {
        transform()->SetLocalPosition({});
        transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    if (targetDisc && targetDisc->currentCargo) targetDisc->ForceUnLoad();
}

void ConnectCargoToDisc::Describe(engine::TypeBuilder<ConnectCargoToDisc>& t) {
    t.Base<engine::Script>();
    t.Field("isUnload", &ConnectCargoToDisc::isUnload);
    t.Method("ParkOK", &ConnectCargoToDisc::ParkOK);
    t.Method("LoadGood", &ConnectCargoToDisc::LoadGood);
    t.Method("UnloadGood", &ConnectCargoToDisc::UnloadGood);
}
