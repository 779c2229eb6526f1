/*
 * Cycles an item through running, done and waiting, then back to its plain state. MissionComplete
 * goes straight into the wait, and Update counts the wait down and resets the item so that it can
 * be started again. CopyObj stands apart from this cycle and gives fresh copies a neutral local
 * pose.
 */
#include "levels/nodes/MissionItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/Instantiate.h"

void MissionItem::Awake() {
    // nodeName holds the name without a suffix. Each state builds the object's name from it, so
    // suffixes do not pile up.
    if (nodeName.empty()) nodeName = gameObject()->name;
}

void MissionItem::Start() {
    MissionInit();
}

void MissionItem::GetExData() {
    EasyPrefabExData::GetExData();
    nodeName = gameObject()->name;
    RegisterValue(nodeName, "nodeName");
    RegisterValue(waitResetTime, "waitResetTime");
}

void MissionItem::MissionStart() {
    if (isWait) return;
    isActive = true;
    gameObject()->name = nodeName + kRunningSuffix;
}

void MissionItem::MissionComplete() {
    // SetWait replaces this suffix within the same call, so "--Done" lasts only if an override of
    // SetWait leaves the name alone.
    gameObject()->name = nodeName + kDoneSuffix;
    isActive = false;
    isComplete = true;
    SetWait();
}

void MissionItem::SetWait() {
    gameObject()->name = nodeName + kWaitSuffix;
    isWait = true;
    // The countdown uses its own field, so waitResetTime keeps the configured length for the next
    // round.
    realWaitResetTime = waitResetTime;
}

void MissionItem::MissionReset() {
    gameObject()->name = nodeName;
    MissionInit();
}

void MissionItem::Update() {
    if (!isWait) return;
    // With a wait of 1 and steps of 0.5 the counter goes 0.5, 0, -0.5 in three updates, and the
    // fourth one resets the item.
    if (realWaitResetTime >= 0) {
        realWaitResetTime -= engine::Time::deltaTime;
        return;
    }
    // Cleared before the reset, so an override of MissionReset or MissionInit can start the item
    // again; MissionStart refuses while isWait is set.
    isWait = false;
    MissionReset();
}

engine::GameObject* MissionItem::Settle(engine::GameObject* copy) {
    if (!copy) return nullptr;
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    // These are local values, so the copy sits at its parent's origin and follows its rotation,
    // whatever pose the original had.
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalEulerAngles(engine::Vector3());
    return copy;
}

engine::GameObject* MissionItem::CopyObj(engine::GameObject* original, engine::Transform* parent) {
    return Settle(engine::Instantiate(original, parent));
}

engine::GameObject* MissionItem::CopyObj(const std::shared_ptr<engine::Template>& source,
                                         engine::Transform* parent) {
    return Settle(engine::Instantiate(source, parent));
}

void MissionItem::Describe(engine::TypeBuilder<MissionItem>& t) {
    t.Base<EasyPrefabExData>();
    t.Field("nodeName", &MissionItem::nodeName);
    t.Field("waitResetTime", &MissionItem::waitResetTime);
    t.Field("ID", &MissionItem::ID);
    t.Method("MissionStart", &MissionItem::MissionStart);
    t.Method("MissionComplete", &MissionItem::MissionComplete);
    t.Method("MissionReset", &MissionItem::MissionReset);
    t.Method("HideMission", &MissionItem::HideMission);
    t.Method("ShowMission", &MissionItem::ShowMission);
}
