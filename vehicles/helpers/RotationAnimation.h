#pragma once
// An endless (by default) rotation tween of a UI item, independent of the game's time scale:
// started when the component starts, killed by `EndTween` and with the component.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenOptions.h"

namespace engine {
class RectTransform;
}

class RotationAnimation : public engine::Script {
public:
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;
    float duration = 1.0f;
    kits::RotateMode rotateMode = kits::RotateMode::Fast;
    kits::Ease easeType = kits::Ease::Linear;
    int loopCount = -1;
    kits::LoopType loopType = kits::LoopType::Restart;
    float delay = 0.0f;

    void Start() override { StartTween(); }
    void OnDestroy() override { EndTween(); }
    void StartTween();
    void EndTween();

    static void Describe(engine::TypeBuilder<RotationAnimation>& t);
};
