/*
 * Starts the linked mission item when an object on the configured layer enters, and asks the item
 * to hide some time after such an object leaves. Entering cancels a pending hide and leaving
 * schedules a new one, with isPlayerIn telling the delayed call whether the hide still applies.
 */
#include "levels/nodes/MissionTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/LayerNames.h"

namespace {
constexpr const char* kDelayHide = "DelayHide";
}

void MissionTrigger::Awake() {
    // Only an early warning: Counts resolves the name again at each contact.
    if (engine::LayerNames::NameToLayer(layer) < 0)
        engine::LogWarning("MissionTrigger: no layer named " + layer + ", nothing will start the item", this);
}

void MissionTrigger::StartMission() {
    if (targetMissionItem)
        targetMissionItem->MissionStart();
    else
        engine::LogWarning("MissionTrigger: no mission item to start", this);
}

void MissionTrigger::Update() {
    // Stops falling once it is negative. A value of 0 still blocks entries until an update takes
    // it below zero, while a negative value lets them in from the beginning.
    if (delayStartTime >= 0) delayStartTime -= engine::Time::deltaTime;
}

bool MissionTrigger::Counts(const engine::GameObject* other) const {
    return other && other->layer == engine::LayerNames::NameToLayer(layer);
}

void MissionTrigger::OnTriggerEnter(engine::Collider& other) {
    ColliderEntered(other.gameObject());
}

void MissionTrigger::OnTriggerExit(engine::Collider& other) {
    ColliderExited(other.gameObject());
}

void MissionTrigger::ColliderEntered(engine::GameObject* other) {
    // An entry during the start delay is dropped, not kept for later.
    if (!Counts(other) || delayStartTime >= 0) return;
    CancelInvoke(kDelayHide);
    isPlayerIn = true;
    StartMission();
}

void MissionTrigger::ColliderExited(engine::GameObject* other) {
    if (!Counts(other)) return;
    isPlayerIn = false;
    // Dropping the old timer first means that when several colliders leave in turn, the hide is
    // timed from the last exit.
    CancelInvoke(kDelayHide);
    Invoke(kDelayHide, delayInvokeTime);
}

void MissionTrigger::DelayHide() {
    if (!isPlayerIn && targetMissionItem) targetMissionItem->HideMission();
}

void MissionTrigger::Describe(engine::TypeBuilder<MissionTrigger>& t) {
    t.Base<engine::Script>();
    t.Field("targetMissionItem", &MissionTrigger::targetMissionItem);
    t.Field("layer", &MissionTrigger::layer);
    t.Field("delayStartTime", &MissionTrigger::delayStartTime);
    t.Field("delayInvokeTime", &MissionTrigger::delayInvokeTime);
    t.Field("isPlayerIn", &MissionTrigger::isPlayerIn);
    t.Method("StartMission", &MissionTrigger::StartMission);
    // Invoke and CancelInvoke go by this name, so it is registered through the same constant.
    t.Method(kDelayHide, &MissionTrigger::DelayHide);
}
