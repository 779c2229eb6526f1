#pragma once
// The loading look of the promotion video: a colour gradient played over a graphic, looping on
// real time so it runs while the game is frozen.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/ui/Gradient.h"
#include "kits/tween/Ease.h"
#include "kits/tween/TweenOptions.h"

namespace engine {
class Graphic;
}

namespace PromotSystem {

class ColorAniamtion : public engine::Script {
public:
    float delay = 0.0f;
    float duration = 1.0f;
    engine::Ref<engine::Graphic> item;
    float currentValue = 0.0f;
    float startValue = 0.0f;
    float endValue = 0.0f;
    kits::Ease easeType = kits::Ease::Linear;
    int loopCount = -1;
    kits::LoopType loopType = kits::LoopType::Restart;
    engine::Gradient colorGradient;

    void Start() override { StartTween(); }

    void StartTween();
    void EndTween();
    void FreshColor();

    static void Describe(engine::TypeBuilder<ColorAniamtion>& t);
};

}  // namespace PromotSystem
