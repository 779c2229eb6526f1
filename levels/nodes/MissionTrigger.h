#pragma once
// A trigger volume that starts its mission item when a collider of the given layer drives in, once
// its start delay has run out, and hides the item a while after the last one has left (a quick
// leave and come back keeps it shown).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/nodes/MissionItem.h"

namespace engine {
class GameObject;
}

class MissionTrigger : public engine::Script {
public:
    engine::Ref<MissionItem> targetMissionItem;
    std::string layer = "CarCreatTrigger";
    float delayStartTime = 3.0f;    // entries are ignored until it has run out
    float delayInvokeTime = 10.0f;  // from the last exit to the hide
    bool isPlayerIn = false;

    void StartMission();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // What the contacts do, by the entering and leaving collider's object.
    void ColliderEntered(engine::GameObject* other);
    void ColliderExited(engine::GameObject* other);

    static void Describe(engine::TypeBuilder<MissionTrigger>& t);

private:
    bool Counts(const engine::GameObject* other) const;
    void DelayHide();
};
