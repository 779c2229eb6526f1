#pragma once
// A traffic car: driven by its transform (not by physics) from control point to control point of
// its road at `speed`, hugging the ground, braking for whatever its obstacle ray meets, standing
// still for `hitSleepTime` after a collision, taking a random next road at a road's end, and
// removing itself when it leaves the traffic zone ("CarMainTrigger").
//
// The cars of a frame move together: the first car's update casts every running car's rays, then
// moves them all, so the physics brings its poses up to date once for all the rays rather than
// once per car.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
namespace kits {
class SplineControlPoint;
}

class NpcCar : public engine::Script {
public:
    enum class NpcCarState { run = 0, hit = 1, pause = 2 };

    engine::Ref<kits::SplineControlPoint> target;
    engine::Ref<engine::Transform> ray;  // origin and direction of the obstacle ray
    float rayDistance = 0.5f;
    float speed = 5.0f;
    float hitSleepTime = 5.0f;
    engine::LayerMask groundLayer;
    engine::LayerMask barrierLayer;
    NpcCarState state = NpcCarState::run;
    float nowSpeed = 0.0f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    engine::Vector3 point1;
    engine::Vector3 point2;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Run();
    // Whether the obstacle ray meets something.
    bool DetectBarrier();
    // Within 6 units (on the ground plane) of the target: moves on to the next one.
    bool DetectReachTarget();
    void ChangeToRun();
    void Pause() {}
    void Hit() {}
    // The enabled traffic cars (entries may test false until the next update).
    static const std::vector<engine::Ref<NpcCar>>& All() { return running_; }

    static void Describe(engine::TypeBuilder<NpcCar>& t);

private:
    static void RunAll();
    // The two halves of Run: the rays from the pose the car has, then the move.
    void Look();
    void Move();
    void StopAtRoadEnd(const char* why);
    static inline std::vector<engine::Ref<NpcCar>> running_;
    static inline int ranFrame_ = -1;
    engine::Quaternion turned_;
    engine::Vector3 groundPoint_;
    engine::Vector3 groundNormal_;
    bool grounded_ = false;
    bool blocked_ = false;
    engine::Ref<engine::Rigidbody> body_;
    bool loggedRoadEnd_ = false;
};
