/*
 * Shows a tip in the middle of a mission and holds the game until it is tapped away. MissionStart
 * schedules ShowTip, which freezes time and starts the shared wait from Tip; Update then turns a
 * tap into MissionComplete, which hides the tip and sets the scale back to 1.
 */
#include "levels/nodes/TipNode.h"

#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "levels/nodes/Tip.h"

void TipNode::Awake() {
    MissionNode::Awake();
    if (tip) tip->SetActive(false);
}

void TipNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(delayTime, "delayTime");
}

void TipNode::MissionStart() {
    MissionNode::MissionStart();
    Invoke("ShowTip", delayTime);
}

void TipNode::ShowTip() {
    if (tip) {
        tip->transform()->SetParent(nullptr, true);
        tip->SetActive(true);
    }
    // Freezes even without a tip object; the tap still ends the step.
    TimeManager::SetScale(0);
    StartCoroutine(Tip::SetAfterReadTime(readOver));
}

void TipNode::Update() {
    if (readOver && isActive && Tip::TapBeganThisFrame()) MissionComplete();
}

void TipNode::MissionComplete() {
    MissionNode::MissionComplete();
    if (tip) {
        tip->SetActive(false);
        // Back under the node, so the tip again belongs to the level's hierarchy and goes with it.
        tip->transform()->SetParent(transform(), true);
    }
    used = true;
    TimeManager::SetScale(1);
}

void TipNode::Describe(engine::TypeBuilder<TipNode>& t) {
    t.Base<MissionNode>();
    t.Field("delayTime", &TipNode::delayTime);
    t.Field("tip", &TipNode::tip);
    t.Field("used", &TipNode::used);
    t.Method("ShowTip", &TipNode::ShowTip);
}
