/*
 * Runs a hook-up step: the start switches the bay on and lists the node as a target, Update polls
 * the bay's succeed flag, and completion plays the sound, changes the camera and hands over to the
 * base class. With autoConnect the start sends ParkOK to the bay itself and completes without
 * waiting for a poll. Completion also schedules Close, which takes the target off the list.
 */
#include "levels/nodes/GetBodyNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"
#include "levels/nodes/BodyNodeSupport.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/rule/MissionTargets.h"

void GetBodyNode::Awake() {
    MissionNode::Awake();
    Invoke("Init", 0.1f);
    // Setting the flag here lets Update poll the bay although nothing has called MissionStart.
    if (CarParkGameRule* rule = LevelRuleLink::Rule(); rule && rule->isFreeMode) isActive = true;
}

void GetBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(autoConnect, "autoConnect");
    RegisterValue(isOther, "isOther");
    RegisterValue(isHadItem, "isHadItem");
}

void GetBodyNode::Init() {
    if (isOther && parkAre) SideMissionMarker::Paint(parkAre->gameObject());
}

void GetBodyNode::SetAreaOn(bool on) {
    if (parkAre) parkAre->SetEnabled(on);
}

void GetBodyNode::MissionInit() {
    MissionNode::MissionInit();
    if (!parkAre) engine::LogError(gameObject()->name + ": GetBodyNode has no parking area, it can never complete", this);
    SetAreaOn(false);
}

void GetBodyNode::MissionStart() {
    // The prop is asked for before the base start, because that call can already complete the node
    // and start the next one.
    if (isHadItem) {
        if (engine::Component* props = BodyNodeSupport::FindInScene("RandomItemsShow"))
            props->gameObject()->SendMessage("showRandomItem", {}, engine::SendMessageOptions::DontRequireReceiver);
        else
            engine::LogWarning(gameObject()->name + ": GetBodyNode shows an item but the scene has no random prop", this);
    }
    MissionNode::MissionStart();
    // An auto-completing node is finished by now and must not switch its bay on or add a target.
    if (!isActive) return;
    SetAreaOn(true);
    MissionTargets::Add(transform(), isOther);
    if (autoConnect && parkAre) {
        parkAre->gameObject()->SendMessage("ParkOK", LevelRuleLink::PlayerVehicle(),
                                           engine::SendMessageOptions::DontRequireReceiver);
        SetAreaOn(false);
        MissionComplete();
    }
}

void GetBodyNode::Update() {
    // Without the isActive test a finished node would report completion in every frame in which
    // succeed is still set.
    if (!isActive || !parkAre || !parkAre->succeed) return;
    SetAreaOn(false);
    MissionComplete();
}

void GetBodyNode::MissionComplete() {
    if (!isActive) return;  // a second report of the same hook
    if (auto* audio = kits::AudioManager::Instance()) audio->PlaySound("BodyConnect");
    // A missing rule costs only the camera change and the free-ride clean-up; the base completion
    // below still runs.
    CarParkGameRule* rule = LevelRuleLink::Rule("GetBodyNode");
    if (rule) rule->ChangeBackCameraFar();
    if (rule && rule->isFreeMode) {
        if (parkAre) engine::Destroy(parkAre->gameObject());
        engine::Destroy(gameObject());
    }
    MissionNode::MissionComplete();
    Invoke("Close", kCloseDelay);
}

void GetBodyNode::Close() {
    // A side node makes one Remove call, a main node three.
    for (int i = 0; i < (isOther ? 1 : kMainEntries); ++i) MissionTargets::Remove(transform(), isOther);
}

void GetBodyNode::Describe(engine::TypeBuilder<GetBodyNode>& t) {
    t.Base<MissionNode>();
    t.Field("autoConnect", &GetBodyNode::autoConnect);
    t.Field("isOther", &GetBodyNode::isOther);
    t.Field("isHadItem", &GetBodyNode::isHadItem);
    t.Field("parkAre", &GetBodyNode::parkAre);
    // Invoke is given "Init" and "Close" as text, so the names registered here must match those
    // strings.
    t.Method("Init", &GetBodyNode::Init);
    t.Method("Close", &GetBodyNode::Close);
}
