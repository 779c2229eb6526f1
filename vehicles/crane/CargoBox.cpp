/*
 * Switches a cargo between resting alone and hanging on the disc, and shows or hides its hint to
 * match. Release happens in two stages: Reset detaches the cargo at once, and DestroyRigi takes
 * its rigid body away later.
 */
#include "vehicles/crane/CargoBox.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"

void CargoBox::Awake() {
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "StartAnim");
    if (teachAnimObj) teachAnimObj->SetActive(false);
}

void CargoBox::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

void CargoBox::StartAnim() {
    if (teachAnimObj) teachAnimObj->SetActive(true);
}

void CargoBox::SetNotAlone() {
    isAlone = false;
    if (teachAnimObj) teachAnimObj->SetActive(false);
}

void CargoBox::Reset() {
    transform()->SetParent(nullptr, true);
    // A cargo picked up again within these 2 seconds needs the call cancelled, as
    // ConnectCargoToDisc::LoadGood does, or it would lose its body while hanging.
    Invoke("DestroyRigi", kSettleSeconds);
    isAlone = true;
    if (triggerCombos) triggerCombos->ResetTrigger();
}

void CargoBox::DestroyRigi() {
    // The body may already be gone, for instance after an earlier release.
    if (auto* body = GetComponent<engine::Rigidbody>()) engine::Destroy(body);
}

void CargoBox::Describe(engine::TypeBuilder<CargoBox>& t) {
    t.Base<engine::Script>();
    t.Field("isAlone", &CargoBox::isAlone);
    t.Field("positionOffset", &CargoBox::positionOffset);
    t.Field("cargoSize", &CargoBox::cargoSize);
    t.Field("triggerCombos", &CargoBox::triggerCombos);
    t.Field("name", &CargoBox::name);
    t.Field("teachAnimObj", &CargoBox::teachAnimObj);
    // These names match the strings given to AddObserver and Invoke.
    t.Method("StartAnim", &CargoBox::StartAnim);
    t.Method("SetNotAlone", &CargoBox::SetNotAlone);
    t.Method("Reset", &CargoBox::Reset);
    t.Method("DestroyRigi", &CargoBox::DestroyRigi);
}
