/*
 * Waits for a vehicle to park in the bay, cuts its towed body loose and then finishes in one of
 * two ways. Update polls the bay and calls ReleaseBody; a failure resets the bay for another try.
 * In free ride, Update itself pays the reward and destroys the node without calling
 * MissionComplete. Otherwise MissionComplete tidies up and lets the base move the mission on.
 * _connectBody carries the released body from ReleaseBody to whichever ending follows.
 */
#include "levels/nodes/UnlockBodyNode.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/audiokit/AudioManager.h"
#include "levels/freeride/FreeModeLevel.h"
#include "levels/nodes/BodyNodeSupport.h"
#include "levels/nodes/SideMissionMarker.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/LevelRuleLink.h"
#include "levels/rule/LevelTweens.h"
#include "levels/rule/MissionTargets.h"
#include "vehicles/Velmora.h"
#include "vehicles/cab/TrailerLamps.h"

namespace {
// Without a level rule this is false, so the node then behaves as an ordinary mission step.
bool FreeRide() {
    CarParkGameRule* rule = LevelRuleLink::Rule();
    return rule && rule->isFreeMode;
}
void PlayConnectSound() {
    if (auto* audio = kits::AudioManager::Instance()) audio->PlaySound("BodyConnect");
}
}  // namespace

void UnlockBodyNode::Awake() {
    MissionNode::Awake();
    Invoke("Init", 0.1f);
    // Update ignores an inactive node, so this lets a free-ride drop-off work without a
    // MissionStart.
    if (FreeRide()) isActive = true;
}

void UnlockBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void UnlockBodyNode::Init() {
    if (isOther && parckAre) SideMissionMarker::Paint(parckAre->gameObject());
}

void UnlockBodyNode::SetAreaOn(bool on) {
    if (parckAre) parckAre->SetEnabled(on);
}

void UnlockBodyNode::MissionInit() {
    MissionNode::MissionInit();
    if (!parckAre)
        engine::LogError(gameObject()->name + ": UnlockBodyNode has no parking area, it can never complete", this);
    // In free ride the bay must be open from the beginning, as no MissionStart is needed to open
    // it; elsewhere it stays off until then.
    SetAreaOn(FreeRide());
}

void UnlockBodyNode::MissionStart() {
    MissionNode::MissionStart();
    if (!isActive) return;
    SetAreaOn(true);
    MissionTargets::Add(transform(), isOther);
}

// Goes from the bay's footprint to the topmost object above it and expects Velmora right there. A
// break anywhere in that chain, or no towed body, gives false and changes nothing. The caller must
// have checked parckAre, which is used here without a test.
bool UnlockBodyNode::ReleaseBody() {
    engine::Transform* footprint = parckAre->center ? parckAre->center->target.get() : nullptr;
    engine::GameObject* vehicle = footprint ? footprint->root()->gameObject() : nullptr;
    Velmora* velmora = vehicle ? vehicle->GetComponent<Velmora>() : nullptr;
    if (!velmora || !velmora->nowConnetBody) return false;
    engine::GameObject* body = velmora->nowConnetBody.get();
    _connectBody = body;
    // Joint, rigid body and lamps are each optional; a body lacking them still counts as released.
    if (auto* joint = body->GetComponent<engine::Joint>()) joint->SetConnectedBody(nullptr);
    // Kinematic, so the body stays where it was dropped instead of rolling or tipping once
    // unhooked.
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(true);
    if (TrailerLamps* lamps = velmora->connectTrail()) lamps->TrackLightState(nullptr, nullptr, nullptr, nullptr);
    // Cleared last, so the vehicle counts as towing nothing and a second call returns false.
    velmora->nowConnetBody = nullptr;
    return true;
}

void UnlockBodyNode::Update() {
    if (!isActive || !parckAre || !parckAre->succeed) return;
    if (!ReleaseBody()) {
        // Nothing towed: the hint, and the bay measures the next parking from the start (with
        // its hold kept full it would report again at once, every frame).
        LevelTweens::ShowTween("parkInfo");
        LevelTweens::HideTween("parkInfo");
        parckAre->succeed = false;
        parckAre->time = 0;
        parckAre->progress = 0;
        return;
    }
    if (FreeRide()) {
        // A drop-off under a free-ride parking spot leaves the body to the spot, which clears it
        // away when it next renews.
        if (engine::Transform* parent = transform()->parent())
            if (auto* spot = parent->gameObject()->GetComponent<FreeModeLevel>()) spot->hadUnlockItem = _connectBody;
        PlayConnectSound();
        if (CarParkGameRule* rule = LevelRuleLink::Rule()) {
            rule->ChangeBackCameraNear();
            rule->ShowFreeModeMissionReward();
        }
        // Cleared before the mission-over check, so the check no longer finds this node running,
        // and further Update calls do nothing.
        isActive = false;
        CheckMissionOverEvent();
        engine::Destroy(gameObject());
        return;
    }
    MissionComplete();
}

void UnlockBodyNode::MissionComplete() {
    MissionTargets::Remove(transform(), isOther);
    PlayConnectSound();
    if (CarParkGameRule* rule = LevelRuleLink::Rule("UnlockBodyNode")) rule->ChangeBackCameraNear();
    SetAreaOn(false);
    MissionNode::MissionComplete();
    // Only a body under a free-ride manager of this name is cleared away, after 9 seconds; in
    // other levels it stays where it was left.
    if (_connectBody && BodyNodeSupport::FindInParents(gameObject(), "FreeModeNodeManage_Truck"))
        engine::Destroy(_connectBody.get(), kFreeRideBodyLife);
}

void UnlockBodyNode::Describe(engine::TypeBuilder<UnlockBodyNode>& t) {
    t.Base<MissionNode>();
    t.Field("isOther", &UnlockBodyNode::isOther);
    t.Field("parckAre", &UnlockBodyNode::parckAre);
    t.Method("Init", &UnlockBodyNode::Init);
}
