#pragma once
// Bends a figure so that its hands and feet reach targets placed in the template (which may sit
// on moving levers), with elbow and knee hints, in every inverse-kinematics pass of its animator.
// An entry that is off or has no target lets its limb go (weight 0) in every pass; of two entries
// for one limb the later wins.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimatorTypes.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

struct IKConfigure {
    bool ikActive = false;
    engine::AvatarIKGoal targetIk = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
    static void Describe(engine::TypeBuilder<IKConfigure>& t);
};

struct IKHintConfigure {
    bool ikActive = false;
    engine::AvatarIKHint targetIkHint = engine::AvatarIKHint::LeftKnee;
    engine::Ref<engine::Transform> targetTransform;
    float weight = 1.0f;
    static void Describe(engine::TypeBuilder<IKHintConfigure>& t);
};

class AnimatorIKControl : public engine::Script {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<IKConfigure> iKConfigures;
    std::vector<IKHintConfigure> iKHintConfigures;

    void Awake() override { DisableRender(); }
    // Targets are visible markers in the template; play hides them.
    void ToggleTargetTransformRender(bool flag);
    void DisableRender() { ToggleTargetTransformRender(false); }
    void EnableRender() { ToggleTargetTransformRender(true); }
    void SetIkControlWeight(float targetHeigh);
    void SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh);
    void SetIkHintControlWeight(float targetHeigh);
    void SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint, float targetHeigh);

    void OnAnimatorIK(int layer);

    static void Describe(engine::TypeBuilder<AnimatorIKControl>& t);
};

// Drives one limb towards a point held at `offset` in the target's space, with the target's
// rotation; its weight blends in from 0 over 0.5 s each time it is enabled. The rotation weight
// is left to others.
class SetIKPosition : public engine::Script {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Animator> animator;
    engine::AvatarIKGoal type = engine::AvatarIKGoal::LeftFoot;
    engine::Vector3 offset;
    float weight = 0.0f;
    engine::Vector3 pos;

    void OnEnable() override { weight = 0.0f; }
    void OnAnimatorIK(int layer);

    static void Describe(engine::TypeBuilder<SetIKPosition>& t);
};
