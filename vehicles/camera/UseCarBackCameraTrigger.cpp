#include "vehicles/camera/UseCarBackCameraTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/LevelRuleLink.h"

namespace {
bool IsFootprint(engine::Collider& c) { return c.gameObject()->name == "ParkCube"; }
}  // namespace

void UseCarBackCameraTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsFootprint(other)) return;
    if (auto* level = LevelRuleLink::Running("UseCarBackCameraTrigger")) level->ChangeBackCameraAngle45();
}

void UseCarBackCameraTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsFootprint(other)) return;
    if (auto* level = LevelRuleLink::Running("UseCarBackCameraTrigger")) level->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::OnDisable() {
    // Quietly: a trigger switched off with its level (or outside one) has nothing to undo.
    if (auto* level = LevelRuleLink::Running()) level->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::Describe(engine::TypeBuilder<UseCarBackCameraTrigger>& t) { t.Base<engine::Script>(); }
