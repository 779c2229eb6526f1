#pragma once
// A passenger waiting at a bus stop: dances until the bus has parked, then walks the bus's
// boarding path point by point and disappears inside.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
}

class DancePeople : public engine::Script {
public:
    static constexpr float kArriveDistance = 0.3f;  // on the ground plane
    static constexpr float kWalkSpeed = 1.0f;
    static constexpr float kClimbSpeed = 0.5f;       // up the steps on the last leg
    static constexpr float kTurnSpeed = 300.0f;      // degrees per second

    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;

    void Start() override;
    void Update() override;

    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
    void PlayDance();
    void SetSpeed();

    static void Describe(engine::TypeBuilder<DancePeople>& t);

private:
    engine::Animator* animator() const;
    void Arrive();
};
