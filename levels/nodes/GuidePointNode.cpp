/*
 * Takes a gate through its states: set-up hides the view, the start shows it and lists the node as
 * a target, and contact with the vehicle's collider takes the reward and completes the node.
 * Contacts before the start or after completion are ignored, since VehicleEntered tests isActive
 * first.
 */
#include "levels/nodes/GuidePointNode.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "levels/rule/MissionTargets.h"
#include "levels/nodes/SideMissionMarker.h"

void GuidePointNode::Awake() {
    MissionNode::Awake();
    // The colour is applied 0.1 seconds later, so isOther may still be set after Awake.
    Invoke("FreashColor", 0.1f);
}

void GuidePointNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

// Side missions are red on the gate and on its mini-map marker.
void GuidePointNode::FreashColor() {
    if (!isOther || !view) return;
    SideMissionMarker::Paint(view.get());
    // A view without a renderer or material only misses the red tint; its marker has been painted
    // already.
    if (auto* renderer = view->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", engine::Color(1, 0, 0, 1));
}

void GuidePointNode::SetViewActive(bool active) {
    if (view) view->SetActive(active);
}

void GuidePointNode::MissionInit() {
    MissionNode::MissionInit();
    // A gate left visible in the scene would otherwise show before its turn.
    SetViewActive(false);
}

void GuidePointNode::MissionStart() {
    MissionNode::MissionStart();
    SetViewActive(true);
    MissionTargets::Add(transform(), isOther);
}

void GuidePointNode::MissionComplete() {
    SetViewActive(false);
    MissionNode::MissionComplete();
    MissionTargets::Remove(transform(), isOther);
}

void GuidePointNode::OnTriggerEnter(engine::Collider& other) {
    VehicleEntered(other.gameObject());
}

void GuidePointNode::VehicleEntered(engine::GameObject* other) {
    if (!isActive || !other || other->name != "ParkCube") return;
    // The reward must come first: it refuses when the node on its object is no longer active, and
    // MissionComplete clears that flag.
    if (guideNodeReward) guideNodeReward->BusEnter(other);
    MissionComplete();
}

void GuidePointNode::Describe(engine::TypeBuilder<GuidePointNode>& t) {
    t.Base<MissionNode>();
    t.Field("isOther", &GuidePointNode::isOther);
    t.Field("view", &GuidePointNode::view);
    t.Field("guideNodeReward", &GuidePointNode::guideNodeReward);
    t.Method("FreashColor", &GuidePointNode::FreashColor);
}
