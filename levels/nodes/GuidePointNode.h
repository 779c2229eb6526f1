#pragma once
// A gate the vehicle must drive through. Its visible gate shows while the node runs; the vehicle's
// parking collider ("ParkCube") passing through completes it, after the linked reward (if any)
// has been taken. A side mission's gate is coloured red.
#include "engine/core/Ref.h"
#include "levels/nodes/GuideNodeReward.h"
#include "levels/nodes/MissionNode.h"

namespace engine {
class GameObject;
}

class GuidePointNode : public MissionNode {
public:
    bool isOther = false;
    engine::Ref<engine::GameObject> view;
    engine::Ref<GuideNodeReward> guideNodeReward;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    void FreashColor();

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // What a contact does, by the entering collider's object.
    void VehicleEntered(engine::GameObject* other);

    static void Describe(engine::TypeBuilder<GuidePointNode>& t);

private:
    void SetViewActive(bool active);
};
