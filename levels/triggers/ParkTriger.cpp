#include "levels/triggers/ParkTriger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/rule/InGameMission.h"
#include "levels/rule/LevelRuleLink.h"

namespace {
bool IsFootprint(const engine::Collider& other) { return other.gameObject()->name == ParkTriger::kFootprintName; }
}  // namespace

void ParkTriger::OnTriggerEnter(engine::Collider& other) {
    if (IsFootprint(other)) FootprintEntered(other.transform());
}

void ParkTriger::OnTriggerExit(engine::Collider& other) {
    if (IsFootprint(other)) FootprintLeft();
}

void ParkTriger::FootprintEntered(engine::Transform* footprint) {
    ++hitCount;
    target = footprint;
}

void ParkTriger::FootprintLeft() {
    // Never below zero: an exit whose entry was not counted (the sensor was reset meanwhile)
    // would otherwise hide the next footprint that comes in.
    if (hitCount > 0) --hitCount;
    target = nullptr;
    if (gameObject()->name != kCenterName) return;
    if (InGameMission* mission = LevelRuleLink::Mission())
        ++mission->parkFailTimes;
    else
        engine::Log("ParkTriger: no running level, the park failure is not counted", this);
}

void ParkTriger::OnDisable() {
    if (gameObject()->activeInHierarchy()) return;  // only the component was switched off
    hitCount = 0;
    target = nullptr;
}

void ParkTriger::Describe(engine::TypeBuilder<ParkTriger>& t) {
    t.Base<engine::Script>();
    t.Field("hitCount", &ParkTriger::hitCount);
    t.Field("target", &ParkTriger::target);
}
