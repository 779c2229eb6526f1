#pragma once
// Moves every enabled Animator on once a frame, after Update and before LateUpdate (those set to
// animate with physics move on each fixed step instead).
#include "engine/render/ComponentList.h"

namespace engine {

class Animator;
class World;

class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    size_t animatorCount() const { return animators_.size(); }

private:
    void Advance(bool physicsStep);

    World& world_;
    int frameHook_ = 0;
    int fixedHook_ = 0;
    ComponentList<Animator> animators_;
};

}  // namespace engine
