#pragma once
// The scene's holder of frame-animation templates: plays a copy of one at a place once and lets
// it destroy itself after one pass of real time. The instance that started last serves callers.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class UiAnimation;

class UIParticlesManage : public engine::Script {
public:
    engine::Ref<UiAnimation> congratulationParticle;
    engine::Ref<UiAnimation> starParticle;
    engine::Ref<UiAnimation> vsParticle;

    // The instance that started last, or null once it is gone.
    static UIParticlesManage* single() { return single_.get(); }

    // Plays a copy of `particle` at the world position under `parent`; the copy, or null
    // when there is no template.
    UiAnimation* PlayParticle(const engine::Vector3& position, UiAnimation* particle,
                              engine::Transform* parent);

    void Start() override;

    static void Describe(engine::TypeBuilder<UIParticlesManage>& t);

private:
    static inline engine::Ref<UIParticlesManage> single_;
};
