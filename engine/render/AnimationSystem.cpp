/*
 * Drives the animators from two world hooks that share one list, one per frame and one per fixed
 * step.
 */
#include "engine/render/AnimationSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    frameHook_ = world_.AddHook(FramePhase::Animate, [this] { Advance(false); });
    fixedHook_ = world_.AddHook(
        FramePhase::FixedStep, [this] { Advance(true); }, 100);
}

AnimationSystem::~AnimationSystem() {
    // Both hooks capture this, so they must go before the object does.
    world_.RemoveHook(frameHook_);
    world_.RemoveHook(fixedHook_);
}

void AnimationSystem::Register(Animator& animator) {
    // The animator carries its own list slot, which Unregister hands back to remove it.
    animators_.Add(&animator, animator.systemSlot_);
}
void AnimationSystem::Unregister(Animator& animator) {
    animators_.Remove(animator.systemSlot_);
}

void AnimationSystem::Advance(bool physicsStep) {
    animators_.ForEach([physicsStep](Animator* a) {
        const bool withPhysics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        // Each animator moves in just one of the two passes; a changed updateMode counts from the
        // next pass.
        if (withPhysics != physicsStep) return;
        if (withPhysics)
            a->Update(Time::fixedDeltaTime);
        else
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                        : Time::deltaTime);
    });
}

}  // namespace engine
