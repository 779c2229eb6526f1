/*
 * Filters trigger contacts by the name of the collider's object and hands matches to the
 * FootprintEntered and FootprintLeft hooks, where derived zones put their reaction.
 */
#include "levels/triggers/FootprintZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/triggers/ParkTriger.h"

void FootprintZone::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name == ParkTriger::kFootprintName) FootprintEntered();
}

void FootprintZone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->name == ParkTriger::kFootprintName) FootprintLeft();
}

void FootprintZone::Describe(engine::TypeBuilder<FootprintZone>& t) { t.Base<engine::Script>(); }
