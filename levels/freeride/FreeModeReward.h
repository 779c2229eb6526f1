#pragma once
// A free-ride reward label: pays its amount, counts it up, floats away and fades, then puts
// itself back for the next time.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

class FreeModeReward : public engine::Script {
public:
    static constexpr float kCountSeconds = 2.0f;
    static constexpr float kRise = 40.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kResetAfter = 2.5f;
    static constexpr float kDropSeconds = 0.1f;

    engine::Ref<engine::Text> rewardText;
    int money = 0;

    void Start() override;
    void playAnimation();
    void reverseAnimationPosition();
    engine::Routine DoAnim(int from, int to, float time, std::function<void()> callback);

    static void Describe(engine::TypeBuilder<FreeModeReward>& t);
};
