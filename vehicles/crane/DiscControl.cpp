/*
 * Handles the cargo on the disc around one shared reference, currentCargo. It has to be set before
 * DoAttact, and cleared before the shadow and sensors are refreshed after a release, because they
 * all read it. Update turns a hanging cargo towards the drop place and then switches the sensor
 * objects by the crane's state. It refreshes neither the shadow nor the choice of sensor: those
 * follow a change only when FreshDiscShadow and SetSensor are called.
 */
#include "vehicles/crane/DiscControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Projector.h"
#include "kits/audiokit/AudioManager.h"
#include "levels/triggers/ParkArea.h"
#include "levels/triggers/ParkAreaCenterTrigger.h"
#include "vehicles/crane/CargoBox.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneLimitTriggerCombos.h"

float DiscControl::ShorterTarget(float now, float target) {
    // One full turn of correction is enough for angles from 0 to 360. From 10 to 350 the
    // difference is 340, so the result is -10, a turn of -20. A difference of exactly 180 keeps
    // the target as it is.
    if (std::fabs(target - now) <= 180.0f) return target;
    return target - now > 180.0f ? target - 360.0f : target + 360.0f;
}

void DiscControl::Awake() { SetSensor(); }

void DiscControl::Update() {
    if (cargoRotationAdjustRoot) nowEuler = cargoRotationAdjustRoot->eulerAngles();
    engine::Transform* target = parkCenterTrigger ? parkCenterTrigger->target.get() : nullptr;
    if (currentCargo && target && cargoRotationAdjustRoot) {
        targetEuler = ShorterTarget(nowEuler.y, target->eulerAngles().y);
        // SmoothDamp treats the angles as plain numbers, so it needs the target already unwrapped
        // by ShorterTarget. The velocity member carries its speed from one frame to the next.
        float yaw = engine::Mathf::SmoothDamp(nowEuler.y, targetEuler, adjustRotaitonVelocity, adjustRotationDuration,
                                              adjustRotaitonMaxSpeed, engine::Time::deltaTime);
        cargoRotationAdjustRoot->SetRotation(engine::Quaternion::Euler(nowEuler.x, yaw, nowEuler.z));
        stopRotation = false;
    } else {
        stopRotation = true;
    }
    SetSensorState();
}

// One area is enabled at a time: unloading with a cargo, loading without. This sets the
// component's own flag, while SetSensorState switches the whole object, so neither undoes the
// other.
void DiscControl::SetSensor() {
    if (parkArea_UnLoad) parkArea_UnLoad->SetEnabled(static_cast<bool>(currentCargo));
    if (parkArea_Load) parkArea_Load->SetEnabled(!currentCargo);
}

void DiscControl::SetSensorActive(ParkArea* sensor, bool active) {
    if (sensor && sensor->gameObject()->activeSelf() != active) sensor->gameObject()->SetActive(active);
}

void DiscControl::SetSensorState() {
    // While the opening or closing sequence runs the sensors stay off, whatever inOpenState says.
    bool live = crane && crane->canControl && crane->inOpenState && !crane->inSequenceAtion;
    SetSensorActive(parkArea_Load.get(), live);
    SetSensorActive(parkArea_UnLoad.get(), live);
    if (parkCube && parkCube->activeSelf() != live) parkCube->SetActive(live);
}

void DiscControl::SetShadowObjectActive(engine::GameObject* shadow, bool active) {
    if (shadow && shadow->activeSelf() != active) shadow->SetActive(active);
}

void DiscControl::SetShadowObjectActive(engine::Component* shadow, bool active) {
    if (shadow) SetShadowObjectActive(shadow->gameObject(), active);
}

void DiscControl::FreshDiscShadow() {
    bool open = crane && crane->inOpenState;
    // With the crane closed only the root is switched; the projectors keep their own states until
    // a call with the crane open.
    if (!open) {
        if (discShadowRoot) SetShadowObjectActive(discShadowRoot->gameObject(), false);
        return;
    }
    if (discShadowRoot) SetShadowObjectActive(discShadowRoot->gameObject(), true);
    engine::Projector* shown = discShadow.get();
    if (currentCargo) shown = currentCargo->name == "Box" ? BoxShadow.get() : discShadowCargo.get();
    // Only the chosen projector stays on; if its reference is empty, the others still go off.
    for (engine::Projector* shadow : {discShadow.get(), discShadowCargo.get(), BoxShadow.get()})
        SetShadowObjectActive(shadow, shadow == shown);
    // Length 6 at rate 0.5 gives size 3. The box and bare disc shadows keep the size they have.
    if (currentCargo && shown == discShadowCargo.get() && shown)
        shown->orthographicSize = currentCargo->length() * discShadowCargolengthRate;
}

void DiscControl::DoAttact() {
    if (!currentCargo) return;
    currentCargo->SetNotAlone();
    // Update reads its starting yaw from this root, so taking over the cargo's rotation makes the
    // turn begin at the cargo's own heading.
    if (cargoRotationAdjustRoot) cargoRotationAdjustRoot->SetRotation(currentCargo->transform()->rotation());
    currentCargo->transform()->SetParent(cargoConnectRoot.get(), true);
    currentCargo->transform()->SetLocalPosition(currentCargo->positionOffset);
}

// currentCargo stays set here, so a caller that is done with the cargo clears it, as ForceUnLoad
// does.
void DiscControl::DoUnAttact() {
    if (currentCargo) currentCargo->Reset();
}

void DiscControl::ForceUnLoad() {
    if (auto* audio = kits::AudioManager::Instance()) audio->PlaySound("BodyConnect");
    CargoBox* cargo = currentCargo.get();
    // Reset comes before the body is made non-kinematic, so the falling state is the last one set.
    DoUnAttact();
    if (cargo) {
        auto* body = cargo->GetComponent<engine::Rigidbody>();
        if (!body) body = cargo->gameObject()->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(false);
    }
    // Must precede the two calls below, which then choose the bare disc's shadow and the load
    // area.
    currentCargo = nullptr;
    FreshDiscShadow();
    SetSensor();
}

void DiscControl::ClearAllTriggerCombos() {
    // A cleared side counts a collider again only after a new enter event.
    for (const auto& box : triggerCombos)
        if (box) box->ClearTriggerColliderList();
}

void DiscControl::Describe(engine::TypeBuilder<DiscControl>& t) {
    // The running values of the turn (nowEuler, targetEuler, adjustRotaitonVelocity) are not
    // registered.
    t.Base<engine::Script>();
    t.Field("cargoRotationAdjustRoot", &DiscControl::cargoRotationAdjustRoot);
    t.Field("cargoConnectRoot", &DiscControl::cargoConnectRoot);
    t.Field("stopRotation", &DiscControl::stopRotation);
    t.Field("triggerCombos", &DiscControl::triggerCombos);
    t.Field("parkCenterTrigger", &DiscControl::parkCenterTrigger);
    t.Field("adjustRotationDuration", &DiscControl::adjustRotationDuration);
    t.Field("adjustRotaitonMaxSpeed", &DiscControl::adjustRotaitonMaxSpeed);
    t.Field("discShadowRoot", &DiscControl::discShadowRoot);
    t.Field("discShadow", &DiscControl::discShadow);
    t.Field("discShadowCargo", &DiscControl::discShadowCargo);
    t.Field("BoxShadow", &DiscControl::BoxShadow);
    t.Field("discShadowCargolengthRate", &DiscControl::discShadowCargolengthRate);
    t.Field("currentCargo", &DiscControl::currentCargo);
    t.Field("parkArea_Load", &DiscControl::parkArea_Load);
    t.Field("parkArea_UnLoad", &DiscControl::parkArea_UnLoad);
    t.Field("parkCube", &DiscControl::parkCube);
    t.Method("SetSensor", &DiscControl::SetSensor);
    t.Method("FreshDiscShadow", &DiscControl::FreshDiscShadow);
    t.Method("DoAttact", &DiscControl::DoAttact);
    t.Method("DoUnAttact", &DiscControl::DoUnAttact);
    t.Method("ForceUnLoad", &DiscControl::ForceUnLoad);
    t.Method("ClearAllTriggerCombos", &DiscControl::ClearAllTriggerCombos);
    t.Method("ParkOK_Load", &DiscControl::ParkOK_Load);
    t.Method("ParkOK_UnLoad", &DiscControl::ParkOK_UnLoad);
}
