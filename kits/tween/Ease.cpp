/*
 * Evaluates easing curves by enum value and converts between those values and their names.
 * Evaluate is a single switch over formulas without state; the bounce cases build on OutBounce and
 * the elastic ones take their wave from ElasticShape. Most InOut curves double t and join two
 * half-size pieces at 0.5. Time is not clamped in general, so keeping t within 0..1 is up to the
 * caller.
 */
#include "kits/tween/Ease.h"

#include <array>
#include <cmath>

namespace kits {
namespace {

constexpr float kPi = 3.14159265358979f;

// Indexed by the enum's number, so the order must match Ease exactly: InQuad is value 4 and stands
// at index 4. A curve added to the enum needs its name at the same position here.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness, each meeting the next at height 1. The later ones are shifted
// to their own low point and lifted: t = 0.5 falls in the second, becomes about -0.045 and gives
// about 0.766.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1, as in the original curves; s is the phase shift.
void ElasticShape(const EaseParams& p, float defaultPeriod, float& a, float& period, float& s) {
    period = p.period > 0.0f ? p.period : defaultPeriod;
    a = p.amplitude;
    if (a < 1.0f) {
        a = 1.0f;
        // The same shift the other branch gives for amplitude 1, as asin(1) is half of pi. Below 1
        // the asin argument would exceed 1 and yield NaN.
        s = period / 4.0f;
    } else {
        // This shift makes a * sin(2 * pi * s / period) equal 1, which is what lets OutElastic
        // start at 0 and InElastic end at 1.
        s = period / (2.0f * kPi) * std::asin(1.0f / a);
    }
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, const EaseParams& p) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // From here t runs 0..2, with the In half below 1 and the Out half above. For 0.75 it
            // becomes 1.5, then 0.5, and the result is 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            // Now -1..0, so the cube climbs from -1 to 0: an input of 0.75 gives -0.5 here and
            // 0.9375 as the result.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of the shifted t, hence the outer minus that OutCubic and
        // OutQuint do not need.
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        // The power never reaches 0; at t = 0 it would leave 2^-10, about 0.001, so the start is
        // pinned.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        // Should t go slightly past 1, fmax keeps the root's argument from turning negative and
        // the result from becoming NaN.
        case Ease::InCirc: return -(std::sqrt(std::fmax(0.0f, 1.0f - t * t)) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - t * t)) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - t * t)) + 1.0f);
        case Ease::InElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            float a, period, s;
            ElasticShape(p, 0.3f, a, period, s);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period));
        }
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            float a, period, s;
            ElasticShape(p, 0.3f, a, period, s);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            float a, period, s;
            ElasticShape(p, 0.45f, a, period, s);
            // Now -1..1: the swing grows below 0 and dies out above it. At 0 the wave is -1 / a,
            // so both halves meet at 0.5.
            t = t * 2.0f - 1.0f;
            float wave = std::sin((t - s) * 2.0f * kPi / period);
            if (t < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * t) * wave;
            return 0.5f * a * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
        }
        case Ease::InBack: {
            float s = p.overshoot;
            // Negative while (s + 1) * t is below s, which for an overshoot of 1.70158 lasts until
            // t is about 0.63.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            float s = p.overshoot;
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = p.overshoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        // OutBounce run backwards and turned upside down: t = 0.5 gives 1 - 0.766, about 0.234.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1.0f - OutBounce(1.0f - t * 2.0f)) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only when ease holds a number outside the enum, such as one from a cast; it is then
    // treated as linear.
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    size_t i = static_cast<size_t>(ease);
    // An unknown value is named "Linear", matching what Evaluate does with it. A negative one
    // becomes a huge size_t and fails the same check.
    return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace kits
