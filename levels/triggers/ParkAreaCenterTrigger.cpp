/*
 * Keeps one reference for each kind of trigger the disc is over, set on entry and cleared on exit;
 * the alignment slot holds on to its first match, while the centre slot takes the newest.
 */
#include "levels/triggers/ParkAreaCenterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

ParkTriger* ParkAreaCenterTrigger::CenterSensorOf(const engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    // The name only has to contain the text, so "center2" passes too, but the object must also
    // carry a ParkTriger to count.
    if (object->name.find(ParkTriger::kCenterName) == std::string::npos) return nullptr;
    return object->GetComponent<ParkTriger>();
}

void ParkAreaCenterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger()) return;
    // The first alignment trigger is kept until it leaves.
    if (other.gameObject()->name == targetName && !target) target = other.transform();
    if (ParkTriger* sensor = CenterSensorOf(other)) centerTrigger = sensor;
}

void ParkAreaCenterTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.isTrigger()) return;
    if (other.gameObject()->name == targetName && target) target = nullptr;
    if (CenterSensorOf(other)) centerTrigger = nullptr;
}

void ParkAreaCenterTrigger::Describe(engine::TypeBuilder<ParkAreaCenterTrigger>& t) {
    t.Base<engine::Script>();
    t.Field("targetName", &ParkAreaCenterTrigger::targetName);
    t.Field("target", &ParkAreaCenterTrigger::target);
    t.Field("centerTrigger", &ParkAreaCenterTrigger::centerTrigger);
}
