/*
 * Checks the ease curves as functions of progress from 0 to 1: pinned midpoints, exact ends, names
 * that survive a round trip, and the effect of overshoot, period and amplitude. The last test
 * covers the enum tables, which it registers itself before looking them up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kits/tween/Ease.h"

using kits::Ease;
using kits::Easing;

namespace {

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Most rows can be checked by hand. An out curve at t is 1 minus its in curve at 1 - t, so
    // InBounce at 0.5 is 1 - 0.765625 = 0.234375. An in-out curve squeezes both halves together:
    // InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::InBack, 0.5f, -0.0876975f},   // dips below 0 with overshoot 1.70158
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},  // amplitude 1, period 0.3
        {Ease::OutElastic, 0.25f, 0.91161165f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasAName) {
    // Relies on the enum counting up from 0 without gaps and on InOutBounce being last; an ease
    // added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6f) << Easing::Name(e);
        EXPECT_EQ(Easing::FromName(Easing::Name(e)), e);
    }
    // An unknown name must give an empty optional, not some default ease.
    EXPECT_FALSE(Easing::FromName("OutWobble").has_value());
}

TEST(Ease, ParametersChangeTheShape) {
    kits::EaseParams stronger;
    stronger.overshoot = 3.0f;
    // At 0.5 the back curve is 0.25 * (0.5 - 0.5 * overshoot): -0.25 for 3, against about -0.088
    // for the default.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, stronger), Easing::Evaluate(Ease::InBack, 0.5f));
    kits::EaseParams noOvershoot;
    noOvershoot.overshoot = 0.0f;
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, 0.5f, noOvershoot), 0.125f);  // plain cubic

    // Elastic eases with a period and an amplitude of their own, pinned to values worked out by
    // hand from the Penner formulas (the sine's argument lands on a multiple of pi/6).
    kits::EaseParams slow;
    slow.period = 0.6f;
    kits::EaseParams strong;
    // Amplitude also moves the phase. For 2 the shift is period * asin(1/2) / 2pi, here 0.3 / 12 =
    // 0.025, so at 0.5 the sine's angle comes to 210 degrees and its value to -1/2.
    strong.amplitude = 2.0f;
    struct Case {
        Ease ease;
        float t;
        kits::EaseParams params;
        float expected;
    };
    // The in-out row is the in curve at doubled time and half height: InElastic at 0.5 gives
    // 0.015625, and half of that is 0.0078125.
    const Case cases[] = {
        {Ease::OutElastic, 0.5f, slow, 0.984375f},     // 1 - 2^-5 / 2
        {Ease::OutElastic, 0.25f, slow, 1.1530931f},   // 1 + 2^-2.5 sin(pi/3)
        {Ease::InElastic, 0.5f, slow, 0.015625f},      // 2^-5 / 2
        {Ease::InOutElastic, 0.25f, slow, 0.0078125f},  // 2^-5 / 4
        {Ease::OutElastic, 0.5f, strong, 0.96875f},    // period 0.3: 1 - 2 * 2^-5 / 2
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.params), c.expected, 1e-5f)
            << Easing::Name(c.ease) << " at " << c.t << ", period " << c.params.period << ", amplitude "
            << c.params.amplitude;
    }
}

}  // namespace

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "kits/tween/RegisterTweenTypes.h"
#include "kits/tween/TweenOptions.h"

namespace {

TEST(Ease, TweenChoicesAreRegisteredByName) {
    kits::RegisterTweenTypes(engine::TypeRegistry::Global());
    const engine::EnumTable* eases = engine::FindEnumTable(typeid(Ease));
    // ASSERT ends the test here, because the next lines dereference the pointer and a null would
    // crash the run instead of failing one test.
    ASSERT_NE(eases, nullptr);
    ASSERT_NE(eases->ValueOf("InOutBack"), nullptr);
    EXPECT_EQ(*eases->ValueOf("InOutBack"), static_cast<int>(Ease::InOutBack));
    const engine::EnumTable* loops = engine::FindEnumTable(typeid(kits::LoopType));
    ASSERT_NE(loops, nullptr);
    EXPECT_EQ(*loops->ValueOf("Yoyo"), static_cast<int>(kits::LoopType::Yoyo));
}

}  // namespace
