/*
 * Switches the back camera to its 45 setting when the ParkCube collider enters the trigger, and
 * back to 0 when it leaves or the trigger is disabled.
 */
#include "vehicles/UseCarBackCameraTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/CarParkGameRule.h"
#include "levels/LevelRuleLink.h"

namespace {
// An exact match on the object's name; renaming that object stops the switching without a message.
bool IsFootprint(engine::Collider& c) { return c.gameObject()->name == "ParkCube"; }
}  // namespace

void UseCarBackCameraTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsFootprint(other)) return;
    if (auto* rule = LevelRuleLink::Rule("UseCarBackCameraTrigger")) rule->ChangeBackCameraAngle45();
}

// Entries are not counted, so the first matching collider to leave restores 0.
void UseCarBackCameraTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsFootprint(other)) return;
    if (auto* rule = LevelRuleLink::Rule("UseCarBackCameraTrigger")) rule->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::OnDisable() {
    // Quietly: a trigger switched off with its level (or outside one) has nothing to undo.
    if (auto* rule = CarParkGameRule::single.get()) rule->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::Describe(engine::TypeBuilder<UseCarBackCameraTrigger>& t) { t.Base<engine::Script>(); }
