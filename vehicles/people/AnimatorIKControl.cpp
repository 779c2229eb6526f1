/*
 * Feeds inverse-kinematics goals to an animator from lists of entries, or for a single limb from
 * one target. The setters change only the weights stored in the entries; OnAnimatorIK reads them
 * and passes them on, so a new weight shows at the next pass. SetIKPosition keeps its own weight
 * and raises it pass by pass.
 */
#include "vehicles/people/AnimatorIKControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

void IKConfigure::Describe(engine::TypeBuilder<IKConfigure>& t) {
    t.Field("ikActive", &IKConfigure::ikActive);
    t.Field("targetIk", &IKConfigure::targetIk);
    t.Field("targetTransform", &IKConfigure::targetTransform);
    t.Field("weight", &IKConfigure::weight);
}

void IKHintConfigure::Describe(engine::TypeBuilder<IKHintConfigure>& t) {
    t.Field("ikActive", &IKHintConfigure::ikActive);
    t.Field("targetIkHint", &IKHintConfigure::targetIkHint);
    t.Field("targetTransform", &IKHintConfigure::targetTransform);
    t.Field("weight", &IKHintConfigure::weight);
}

void AnimatorIKControl::ToggleTargetTransformRender(bool flag) {
    // Only the renderer is switched, not the object, so a hidden marker's transform still serves
    // as a goal. Entries without a target or without a renderer are passed over.
    for (const IKConfigure& entry : iKConfigures)
        if (entry.targetTransform)
            if (auto* renderer = entry.targetTransform->gameObject()->GetComponent<engine::MeshRenderer>())
                renderer->SetEnabled(flag);
}

void AnimatorIKControl::SetIkControlWeight(float targetHeigh) {
    for (IKConfigure& entry : iKConfigures) entry.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkControlWeight(engine::AvatarIKGoal targetIk, float targetHeigh) {
    // The loop does not stop at the first match, so several entries for one limb all get the new
    // weight.
    for (IKConfigure& entry : iKConfigures)
        if (entry.targetIk == targetIk) entry.weight = targetHeigh;
}

void AnimatorIKControl::SetIkHintControlWeight(float targetHeigh) {
    for (IKHintConfigure& entry : iKHintConfigures) entry.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::AvatarIKHint targetIkHint, float targetHeigh) {
    for (IKHintConfigure& entry : iKHintConfigures)
        if (entry.targetIkHint == targetIkHint) entry.weight = targetHeigh;
}

void AnimatorIKControl::OnAnimatorIK(int) {
    engine::Animator* figure = animator.get();
    if (!figure) return;
    for (const IKConfigure& entry : iKConfigures) {
        engine::Transform* goal = entry.ikActive ? entry.targetTransform.get() : nullptr;
        // The weight is written even when there is no goal. With an active entry at weight 1
        // followed by an inactive one for the same limb, the limb ends the pass at 0.
        const float w = goal ? entry.weight : 0.0f;
        figure->SetIKPositionWeight(entry.targetIk, w);
        figure->SetIKRotationWeight(entry.targetIk, w);
        if (!goal) continue;
        figure->SetIKPosition(entry.targetIk, goal->position());
        figure->SetIKRotation(entry.targetIk, goal->rotation());
    }
    for (const IKHintConfigure& entry : iKHintConfigures) {
        engine::Transform* hint = entry.ikActive ? entry.targetTransform.get() : nullptr;
        figure->SetIKHintPositionWeight(entry.targetIkHint, hint ? entry.weight : 0.0f);
        if (hint) figure->SetIKHintPosition(entry.targetIkHint, hint->position());
    }
}

void AnimatorIKControl::Describe(engine::TypeBuilder<AnimatorIKControl>& t) {
    t.Base<engine::Script>();
    t.Field("animator", &AnimatorIKControl::animator);
    t.Field("iKConfigures", &AnimatorIKControl::iKConfigures);
    t.Field("iKHintConfigures", &AnimatorIKControl::iKHintConfigures);
    t.Method("OnAnimatorIK", &AnimatorIKControl::OnAnimatorIK);
    t.Method("DisableRender", &AnimatorIKControl::DisableRender);
    t.Method("EnableRender", &AnimatorIKControl::EnableRender);
    t.Method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight);
    t.Method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}

void SetIKPosition::OnAnimatorIK(int) {
    engine::Transform* to = target.get();
    engine::Animator* figure = animator.get();
    // Without a target or an animator the blend does not advance; it goes on from the same weight
    // once both are there.
    if (!to || !figure) return;
    pos = to->TransformPoint(offset);
    // The weight rises by 2 a second and stops at 1. At 60 passes a second each adds about 0.033,
    // so a blend from 0 takes 30 passes.
    weight = engine::Mathf::MoveTowards(weight, 1.0f, 2.0f * engine::Time::deltaTime);
    figure->SetIKPositionWeight(type, weight);
    figure->SetIKPosition(type, pos);
    figure->SetIKRotation(type, to->rotation());
}

// The weight and pos are left out, as the pass works them out itself.
void SetIKPosition::Describe(engine::TypeBuilder<SetIKPosition>& t) {
    t.Base<engine::Script>();
    t.Field("target", &SetIKPosition::target);
    t.Field("animator", &SetIKPosition::animator);
    t.Field("type", &SetIKPosition::type);
    t.Field("offset", &SetIKPosition::offset);
    t.Method("OnAnimatorIK", &SetIKPosition::OnAnimatorIK);
}
