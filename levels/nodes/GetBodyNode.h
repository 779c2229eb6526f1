#pragma once
// A mission step that waits for the vehicle to park at a body (a trailer) so its bay hooks it on.
// With "autoConnect" the body is hooked at the node's start; with "isHadItem" the scene's random
// prop is shown first. In free ride the node is live from the moment it is made and removes
// itself and its bay once the body is hooked.
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"
#include "levels/triggers/ParkArea.h"

class GetBodyNode : public MissionNode {
public:
    static constexpr float kCloseDelay = 0.5f;
    static constexpr int kMainEntries = 3;  // a main target may be listed more than once

    bool autoConnect = false;
    bool isOther = false;
    bool isHadItem = false;
    engine::Ref<ParkArea> parkAre;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    // The side-mission marker, just after creation.
    void Init();
    // Takes the node off the arrow's lists.
    void Close();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GetBodyNode>& t);

private:
    void SetAreaOn(bool on);
};
