#pragma once
// A mission step that waits for the towed body to be parked in its drop-off bay and unhooks it
// there. A vehicle that arrives without a body is shown the "parkInfo" hint and the bay measures
// again; the step completes only once a body was delivered. In free ride the node is live from
// the moment it is made, pays its reward and removes itself.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "levels/nodes/MissionNode.h"
#include "levels/triggers/ParkArea.h"

class UnlockBodyNode : public MissionNode {
public:
    static constexpr float kFreeRideBodyLife = 9.0f;

    bool isOther = false;
    engine::Ref<ParkArea> parckAre;
    engine::Ref<engine::GameObject> _connectBody;  // the body it unhooked

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void Init();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<UnlockBodyNode>& t);

private:
    void SetAreaOn(bool on);
    // Releases the body the parked vehicle tows; false when it tows none.
    bool ReleaseBody();
};
