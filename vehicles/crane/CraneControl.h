#pragma once
// The crane on a crane truck. It opens from its travel position by a scripted joint sequence and
// freezes the truck while open; every frame it turns the crane inputs into joint directions and
// speeds, keeps the cord between its shortest and longest length, and lets the disc follow the
// cord's end with a soft swing. The truck's controls write the four raw inputs
// (`CraneHorizontalNum`, `CraneArmVerticalNum`, `CraneStretchVerticalNum`, `craneCordVerticalNum`).
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine
namespace JointItems {
class JointItemSequenceAction;
class LineItem;
class RotateLocalItem;
}  // namespace JointItems
class DiscControl;
class MoveLocalItem;

class CraneControl : public engine::Script {
public:
    static constexpr const char* kRootTag = "craneRootItem";

    // Raw inputs, -1 to 1. The cord input raises the disc when positive and lowers it when
    // negative; the arm input raises the arm when positive.
    float craneCordVerticalNum = 0.0f;
    float CraneHorizontalNum = 0.0f;
    float CraneArmVerticalNum = 0.0f;
    float CraneStretchVerticalNum = 0.0f;
    bool inOpenState = false;
    bool inSequenceAtion = false;
    bool canControl = true;
    bool inMoveingCrane = false;
    float controlInputMinOffset = 0.01f;
    float controlSingleInputMultiValue = 1.5f;
    engine::Ref<engine::AudioSource> moveSound;
    engine::Ref<JointItems::RotateLocalItem> body;
    engine::Ref<JointItems::RotateLocalItem> hander;
    engine::Ref<JointItems::LineItem> stretchHander;
    engine::Ref<JointItems::JointItemSequenceAction> openCraneSequenceAction;
    engine::Ref<JointItems::JointItemSequenceAction> closeCraneSequenceAction;
    engine::Ref<DiscControl> disc;
    engine::Ref<engine::Transform> discArmConnectTarget;
    engine::Ref<engine::Transform> discArmConnectRoot;
    engine::Ref<MoveLocalItem> discCrodItem;
    engine::Vector2 discCrodLimit;
    float discMinGroudOffset = 0.01f;
    float discCrodOpenMinLength = 1.0f;
    engine::Vector3 discNowSmoothDampSpeed;
    float discSmoothDampDuration = 0.5f;
    engine::Vector2 craneRotationInput;
    engine::Vector2 craneRotationInputScale{1, 1};
    engine::Vector2 craneRotationItemSpeed;
    engine::Vector2 handerStretchInput;
    engine::Vector2 handerStretchInputScale{1, 1};
    engine::Vector2 handerStretchItemSpeed;
    std::string bodyRotationAxisName = "CraneHorizontal";
    std::string armRotationAxisName = "CraneArmVertical";
    std::string armStretchAxisName = "CraneStretchVertical";
    std::string craneCordAxisName = "CraneCordVertical";
    engine::Ref<engine::Transform> craneRootItem;
    engine::Ref<engine::Transform> targetParent;
    engine::Vector3 craneItemLocalPosition;
    engine::Vector3 craneItemLocalRotaiton;
    engine::Ref<engine::Rigidbody> craneRigid;
    std::function<void()> changeControlFinishAction;
    std::function<void()> openHandersFinishAction;
    std::function<void()> closeHandersFinishAction;

    void ChangeControl(bool isCraneMode, std::function<void()> callback);
    void OpenHanders(std::function<void()> callback);
    void OpenHanders() { OpenHanders(nullptr); }
    void CloseHanders(std::function<void()> callback);
    void CloseHanders() { CloseHanders(nullptr); }
    // Switches between crane work and driving, by name from the truck's controls.
    void ToggleCraneMode() { ChangeControl(!inOpenState, nullptr); }
    void ResetJointItemActionSpeed();
    bool IsCraneMoveing();
    bool IsCraneInProsess() const;
    void ToggleMoveSound(bool playFlag);
    // The cord's allowed range; its low end is never above its high end.
    void CaculateCordLengthLimit();
    void UpdateControl();
    void ClampSingleInput(engine::Vector2& v) const;
    void DealCraneParent(bool openFlag);

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CraneControl>& t);

private:
    void DeadZone(engine::Vector2& v) const;
    void OpenFinished();
    void CloseFinished();
    float CordLength() const;
    void SetCord(float length);
};
