/*
 * Keeps a parking bay switched off until the step runs, then polls the bay's success flag and
 * completes on it. MissionInit prepares the bay (off, bar chosen, hold time copied), MissionStart
 * switches it on and lists the target, and Update turns success into MissionComplete, which undoes
 * both before the base takes over. These steps share the bay reference, which may be null.
 */
#include "levels/nodes/ParkCarNode.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Template.h"
#include "levels/rule/MissionTargets.h"
#include "levels/nodes/SideMissionMarker.h"

void ParkCarNode::Awake() {
    MissionNode::Awake();
    // Invoked by its name, so this string and the one registered in Describe must change together
    // with the method.
    Invoke("MarkSideMission", 0.1f);
}

void ParkCarNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(parkInfoBar, "parkInfoBar");
    RegisterValue(eat, "eat");
    RegisterValue(package, "package");
    RegisterValue(gas, "gas");
    RegisterValue(rest, "rest");
    RegisterValue(police, "police");
    RegisterValue(hosiptal, "hosiptal");
    RegisterValue(keepTime, "keepTime");
    RegisterValue(isOther, "isOther");
}

void ParkCarNode::MarkSideMission() {
    if (isOther && parckAre) SideMissionMarker::Paint(parckAre->gameObject());
}

void ParkCarNode::SetAreaOn(bool on) {
    if (parckAre) parckAre->SetEnabled(on);
}

void ParkCarNode::ChooseBar() {
    const struct {
        bool set;
        const char* path;
    } bars[] = {
        {eat, "LoadBar/EatInfo"},       {package, "LoadBar/PackageInfo"}, {gas, "LoadBar/GasInfo"},
        {rest, "LoadBar/RestInfo"},     {police, "LoadBar/PoliceInfo"},   {hosiptal, "LoadBar/HospitalInfo"},
    };
    engine::RegisterSerializeTypes();
    // There is no break, so a later flag overrides an earlier one: with eat and gas both set, the
    // bay ends on GasInfo. A bar that fails to load changes nothing, so EatInfo would stay in that
    // case. The loop needs a bay; MissionInit returns before calling this without one.
    for (const auto& bar : bars)
        if (bar.set)
            if (auto loaded = engine::Resources::Load<engine::Template>(bar.path)) parckAre->parkinfo = loaded;
}

void ParkCarNode::MissionInit() {
    MissionNode::MissionInit();
    if (!parckAre) {
        engine::LogError(gameObject()->name + ": ParkCarNode has no parking area, it can never complete", this);
        return;
    }
    SetAreaOn(false);
    ChooseBar();
    parckAre->completeTime = keepTime;
}

void ParkCarNode::MissionStart() {
    MissionNode::MissionStart();
    if (!isActive) return;  // completed inside its own start: the bay stays off
    SetAreaOn(true);
    MissionTargets::Add(transform(), isOther);
}

void ParkCarNode::Update() {
    if (isActive && parckAre && parckAre->succeed) MissionComplete();
}

void ParkCarNode::MissionComplete() {
    // The target and the bay are withdrawn first, so they are already gone when the base completes
    // the node and moves the mission on.
    MissionTargets::Remove(transform(), isOther);
    SetAreaOn(false);
    MissionNode::MissionComplete();
}

void ParkCarNode::Describe(engine::TypeBuilder<ParkCarNode>& t) {
    t.Base<MissionNode>();
    t.Field("parkInfoBar", &ParkCarNode::parkInfoBar);
    t.Field("eat", &ParkCarNode::eat);
    t.Field("package", &ParkCarNode::package);
    t.Field("gas", &ParkCarNode::gas);
    t.Field("rest", &ParkCarNode::rest);
    t.Field("police", &ParkCarNode::police);
    t.Field("hosiptal", &ParkCarNode::hosiptal);
    t.Field("keepTime", &ParkCarNode::keepTime);
    t.Field("isOther", &ParkCarNode::isOther);
    t.Field("parckAre", &ParkCarNode::parckAre);
    t.Method("MarkSideMission", &ParkCarNode::MarkSideMission);
}
