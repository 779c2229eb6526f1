#pragma once
// A mission step in which the truck parks at a loading bay and a scripted forklift brings it its
// cargo. The player keeps no control from the parking to the end of the forklift's run.
//
// Wiring a level template (the part "Level/Parts/ForkliftPoint" is a ready example):
// - this node's object holds the node with `parkArea` set to a child bay whose `ParkArea` posts
//   "setAiCarStart" on success (its "ParkCompleteSendMessge"), and `Npc` set to the forklift;
// - the forklift ("Machines/Forklift" or any object with a `ForkliftAI`, its fork joint
//   `MoveLocalItem` on local z above 275 and a `RandomItem` holding the cargo templates) is a
//   direct child of this node, since it completes the node on its parent;
// - one `FouAiWalkPoints` in the scene lists six points: entries 0 and 2 are where the two
//   approaches end beside the parked truck, entries 4 and 5 the points driven to before them (the
//   forklift takes the approach whose end is nearer, the second on a tie);
// - the player's truck carries an empty child named "ItemPosition" where the cargo ends up (every
//   shipped vehicle has one).
// On the bay's notification the node locks the truck, fades to black and starts the forklift;
// when the forklift has gone back behind its own fade, the node puts the cargo into the slot,
// gives the truck back and completes.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"

class ForkliftAI;

class ParkCarOnItemNode : public MissionNode {
public:
    static constexpr const char* kStartNotification = "setAiCarStart";
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFadeHold = 0.5f;

    bool isOther = false;
    engine::Ref<ForkliftAI> Npc;
    engine::Ref<engine::GameObject> parkArea;

    void GetExData() override;
    void MissionStart() override;
    // Only a running node completes: a late report of the forklift is ignored.
    void MissionComplete() override;
    void Init();
    void setAiCarStart();
    void aiStart();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ParkCarOnItemNode>& t);

private:
    static void SetPlayerControl(bool on);

    bool loading_ = false;
};
