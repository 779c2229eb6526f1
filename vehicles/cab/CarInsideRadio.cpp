/*
 * Animates the radio bars with size tweens. Both methods kill a bar's running tween first, so they
 * can be called repeatedly and in either order without two tweens pulling at one bar.
 */
#include "vehicles/cab/CarInsideRadio.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

namespace {
constexpr float kBarWidth = 15.0f;
}

void CarInsideRadio::StartPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        kits::Tweens::Kill(bar.get());
        // The low height is set at once and is where the bounce starts and returns to.
        bar->SetSizeDelta({kBarWidth, static_cast<float>(engine::Random::Range(0, 30))});
        engine::Vector2 high{kBarWidth, static_cast<float>(engine::Random::Range(50, 113))};
        // The loop has no end, so it runs until a later call kills it.
        kits::TweenSizeDelta(bar.get(), high, engine::Random::Range(0.3f, 0.5f))
            .SetLoops(-1, kits::LoopType::Yoyo)
            .SetEase(kits::Ease::InOutSine);
    }
}

void CarInsideRadio::StopPlay() {
    for (auto& bar : bars) {
        if (!bar) continue;
        kits::Tweens::Kill(bar.get());
        // Sinks from whatever height the bar had reached.
        kits::TweenSizeDelta(bar.get(), {kBarWidth, 0.0f}, 0.5f);
    }
}

void CarInsideRadio::Describe(engine::TypeBuilder<CarInsideRadio>& t) {
    t.Base<engine::Script>();
    t.Field("bars", &CarInsideRadio::bars);
    t.Method("StartPlay", &CarInsideRadio::StartPlay);
    t.Method("StopPlay", &CarInsideRadio::StopPlay);
}
