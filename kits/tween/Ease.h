#pragma once
// Easing curves: the Penner set plus linear, evaluated on normalised time 0..1 (0 gives 0 and 1
// gives 1; back and elastic overshoot in between).
#include <optional>
#include <string_view>

namespace kits {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The standard parameters: back overshoot 1.70158; elastic amplitude 1 and period 0.3 (0.45 for
// InOutElastic) — a period of 0 picks that standard value.
struct EaseParams {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.0f;
};

class Easing {
public:
    static float Evaluate(Ease ease, float t, const EaseParams& params = {});
    // By enum member name ("OutBack", "InOutQuad", ...); unknown names give nothing.
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace kits
