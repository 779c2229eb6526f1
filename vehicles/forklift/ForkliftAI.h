#pragma once
// The scripted forklift of a forklift-loading mission. It waits with its random cargo on the forks
// and its approach chosen; started by its mission node once the truck is parked, it drives two walk
// points by setting its pose (a ground ray keeps it on the ground), lowers the forks, leaves the
// cargo in the truck's slot "ItemPosition", backs off, and behind a black fade goes back to where
// it stood and completes the mission node it sits under.
//
// Without six walk points, a fork joint or a truck slot the forklift logs why and stays idle, so
// the level's other missions are not driven by half a run.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class MoveLocalItem;
class RandomItem;

class ForkliftAI : public engine::Script {
public:
    static constexpr const char* kItemSlotName = "ItemPosition";
    static constexpr const char* kOverNotification = "setAiOverPosition";
    // The fork joint's value (its local z) where the forks rest on the ground, and its speed there.
    static constexpr float kForksDown = 275.0f;
    static constexpr float kForksSpeed = 30.0f;
    // How close (in x and in z) a walk point counts as reached.
    static constexpr float kArrived = 0.5f;
    static constexpr float kTurnRate = 3.0f;
    static constexpr float kGroundBlend = 5.0f;
    static constexpr float kGroundRayLift = 10.0f;
    static constexpr float kGroundRayLength = 20.0f;
    static constexpr float kOverDelay = 0.6f;
    static constexpr float kItemSnapDelay = 0.4f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFadeHold = 0.5f;

    std::vector<engine::Ref<engine::Transform>> poss;
    std::vector<engine::Ref<engine::Transform>> path;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Rigidbody> rigibody;
    float speed = 0.5f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    bool isrun = false;
    engine::Ref<MoveLocalItem> moveitem;
    bool isstarAI = false;
    engine::Ref<RandomItem> randomItem;
    engine::Vector3 oldPos;
    bool isOverAI = false;
    engine::LayerMask groundLayer;
    float oldangle = 0.0f;
    float targetAngle = 0.0f;
    float speedAngle = 0.0f;
    engine::Quaternion oldRotation;
    // Carried by the templates; nothing reads them.
    float force = 10.0f;
    float mass = 1.0f;
    float a = 0.0f;
    float colliderHeight = 0.0f;
    int isleft = -1;

    void initStartAI();
    void setAiOverPosition();
    void setAiOverItemPosition();
    void overAI();
    void think();
    void startAI();
    void move(engine::Transform* target);
    void downShovel();
    void downItem();
    void walkBack();
    void rotateWheels(bool isRotate);
    void Rotation(engine::Transform* target);

    // Whether the run can go: six walk points were found (a slot is looked for at the start).
    bool CanRun() const { return hasWalkPoints_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ForkliftAI>& t);

private:
    engine::GameObject* Cargo() const;
    float ForksHeight() const;

    bool hasWalkPoints_ = false;
    bool started_ = false;
    bool over_ = false;
    engine::Ref<engine::Transform> slot_;
};
