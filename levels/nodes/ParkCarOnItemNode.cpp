/*
 * Hands the parked truck over to a forklift and takes it back loaded. MissionStart wakes the
 * forklift, listens for the bay's notification and opens the bay. That notification calls
 * setAiCarStart, which locks the truck and runs a fade whose call-back, aiStart, sets the forklift
 * going. MissionComplete gives control back, seats the cargo and closes the bay. The later steps
 * check isActive, so a message that comes after completion does nothing.
 */
#include "levels/nodes/ParkCarOnItemNode.h"

#include "core/sceneflow/FadeEffect.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/vehicle/CarController.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/props/RandomItem.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/rule/MissionTargets.h"
#include "vehicles/forklift/ForkliftAI.h"

void ParkCarOnItemNode::Awake() {
    MissionNode::Awake();
    Invoke("Init", 0.1f);
}

// Covers a node destroyed while still running, which never reaches the removal in MissionComplete.
void ParkCarOnItemNode::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

void ParkCarOnItemNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void ParkCarOnItemNode::Init() {
    if (isOther && parkArea) SideMissionMarker::Paint(parkArea.get());
}

void ParkCarOnItemNode::SetPlayerControl(bool on) {
    if (CarParkGameRule* rule = LevelRuleLink::Rule("ParkCarOnItemNode"))
        if (rule->userCar) rule->userCar->canControl = on;
}

void ParkCarOnItemNode::MissionStart() {
    MissionNode::MissionStart();
    if (!isActive) return;
    if (Npc)
        Npc->gameObject()->SetActive(true);
    else
        engine::LogError(gameObject()->name + ": ParkCarOnItemNode has no forklift (Npc), it can never complete", this);
    // Registered before the bay is switched on, so a success posted from then on finds its
    // observer.
    kits::NotificationCenter::DefaultCenter().AddObserver(this, kStartNotification);
    if (parkArea) parkArea->SetActive(true);
    MissionTargets::Add(transform(), isOther);
}

void ParkCarOnItemNode::setAiCarStart() {
    // The flag is not cleared again, so a repeated notification during the fade or the forklift's
    // run cannot start a second hand-over.
    if (!isActive || loading_) return;
    loading_ = true;
    SetPlayerControl(false);
    // A fade already running (or none that can be made) would swallow the call-back and leave
    // the truck locked for good: the forklift then starts at once.
    bool fading = FadeEffect::single() != nullptr;
    if (!fading) FadeEffect::DoFade(kFadeTime, gameObject(), "aiStart", kFadeHold);
    // With no fade before and one present after DoFade, the call is left to that fade's call-back.
    // In the two other cases nobody would call aiStart, so it is called here.
    if (fading || !FadeEffect::single()) aiStart();
}

void ParkCarOnItemNode::aiStart() {
    if (!isActive) return;
    if (Npc) Npc->initStartAI();
}

void ParkCarOnItemNode::MissionComplete() {
    // Stops a repeated report from seating the cargo and running the base completion twice.
    if (!isActive) return;
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this, kStartNotification);
    SetPlayerControl(true);
    engine::GameObject* cargo = Npc && Npc->randomItem ? Npc->randomItem->item.get() : nullptr;
    if (cargo) {
        if (engine::GameObject* slot = engine::GameObject::Find(ForkliftAI::kItemSlotName)) {
            cargo->transform()->SetParent(slot->transform(), true);
            // Zero position and identity rotation put the cargo exactly on the slot, whatever pose
            // it had on the fork.
            cargo->transform()->SetLocalPosition(engine::Vector3::zero());
            cargo->transform()->SetLocalRotation(engine::Quaternion::identity());
        } else {
            engine::LogWarning(gameObject()->name + ": no \"ItemPosition\" slot takes the forklift's cargo", this);
        }
    }
    MissionTargets::Remove(transform(), isOther);
    if (parkArea) parkArea->SetActive(false);
    MissionNode::MissionComplete();
}

void ParkCarOnItemNode::Describe(engine::TypeBuilder<ParkCarOnItemNode>& t) {
    t.Base<MissionNode>();
    t.Field("isOther", &ParkCarOnItemNode::isOther);
    t.Field("Npc", &ParkCarOnItemNode::Npc);
    t.Field("parkArea", &ParkCarOnItemNode::parkArea);
    // These three are reached by name: Init through Invoke, setAiCarStart through the notification
    // and aiStart through the fade.
    t.Method("Init", &ParkCarOnItemNode::Init);
    t.Method("setAiCarStart", &ParkCarOnItemNode::setAiCarStart);
    t.Method("aiStart", &ParkCarOnItemNode::aiStart);
}
