/*
 * Checks colour conversion in both directions between floats, bytes, HSV and HTML text, then the
 * arithmetic on Color. Float results are mostly compared after conversion to Color32 or through
 * Color's own equality, so rounding in the last bits does not fail a test. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

// Green runs down while red and blue run up, and alpha climbs at half speed, so mixing up green or
// alpha with another channel shows as a mismatch.
TEST(ColorBytes, EveryByteSurvivesTheFloatRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<uint8_t>(v);
        Color32 original(b, static_cast<uint8_t>(255 - v), b, static_cast<uint8_t>(v / 2));
        EXPECT_EQ(Color32(Color(original)), original) << v;
    }
}

// The scale is 255 with rounding to nearest: 0.5 gives 127.5 and so 128, 0.998 gives 254.49 and so
// 254. Truncation would return 127 for the first. NaN has to come out as 0, since casting it to an
// integer is undefined.
TEST(ColorBytes, FloatToByteRoundsAndClamps) {
    struct Case { float in; uint8_t expected; };
    const std::vector<Case> cases = {
        {-0.5f, 0}, {0, 0}, {1, 255}, {1.5f, 255}, {0.5f, 128}, {0.2f, 51}, {0.998f, 254}, {NAN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Color32(Color(c.in, 0, 0)).r, c.expected) << c.in;
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(128, 50, 5, 128));
    // t = 3 is clamped to 1; without that the bytes would run past 255.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 3.0f), Color32(255, 255, 255, 255));
}

// Hue is a fraction of a full turn. For (0.2, 0.4, 0.3) the largest channel is 0.4 and the spread
// 0.2, so s = 0.2 / 0.4 = 0.5 and, with green largest, h = (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12.
// Greys have no spread, so hue and saturation are both 0.
TEST(ColorHsv, KnownHuesAndRoundTrip) {
    struct Case { Color rgb; float h, s, v; };
    const std::vector<Case> cases = {
        {Color::red(), 0, 1, 1},          {Color::green(), 1.0f / 3, 1, 1}, {Color::blue(), 2.0f / 3, 1, 1},
        {{1, 1, 0}, 1.0f / 6, 1, 1},      {Color::magenta(), 5.0f / 6, 1, 1}, {Color::gray(), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},        {{0.2f, 0.4f, 0.3f}, 5.0f / 12, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        // HSV carries no alpha, so the colour that comes back is expected to be opaque.
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(c.rgb.r, c.rgb.g, c.rgb.b, 1)) << h << " " << s << " " << v;
    }
    EXPECT_TRUE(Color::HSVToRGB(1.0f, 1, 1) == Color::red());  // hue wraps
    EXPECT_TRUE(Color::HSVToRGB(-1.0f / 3, 1, 1) == Color::blue());
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0.5f, 1, 2).g, 2);          // hdr keeps the overbright value
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0.5f, 1, 2, false).g, 1);
}

// Short forms double each digit: #F80 reads as FF 88 00, which is 255, 136, 0. Without alpha
// digits the colour is opaque, and names ignore case.
TEST(ColorHtml, ParsesHexFormsAndNames) {
    struct Case { const char* text; Color32 expected; };
    const std::vector<Case> cases = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}}, {"#FF800080", {255, 128, 0, 128}},
        {"#F80", {255, 136, 0, 255}},    {"#F808", {255, 136, 0, 136}},   {"orange", {255, 165, 0, 255}},
        {"Teal", {0, 128, 128, 255}},    {"#000000", {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "bluish", "#FF00000", "# FF000"}) {
        // A failed parse must leave the caller's colour as it was, so the output starts with
        // values that no default would produce.
        Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, untouched)) << bad;
        EXPECT_TRUE(untouched == Color(0.1f, 0.2f, 0.3f, 0.4f)) << bad;
    }
}

TEST(ColorHtml, FormatsUpperCaseHexThatParsesBack) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0.5f, 0, 0}), "FF800000");
    // Out-of-range channels clamp to FF and 00, and 0.0392157 * 255 = 10 must print as 0A with its
    // leading zero.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({2, -1, 0.0392157f}), "FF000A");
    Color original(0.2f, 0.4f, 0.6f, 0.8f), parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
    EXPECT_EQ(Color32(parsed), Color32(original));
}

TEST(ColorMaths, ArithmeticGrayscaleAndLerp) {
    EXPECT_TRUE(Color::red() * Color::gray() == Color(0.5f, 0, 0, 1));
    // Scaling by a float scales alpha too, which is why the expected alpha is 0.5.
    EXPECT_TRUE(Color::white() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 2) == Color::white());
    EXPECT_TRUE(Color::LerpUnclamped(Color::black(), Color::white(), 2) == Color(2, 2, 2, 1));
    EXPECT_NEAR(Color::white().grayscale(), 1, 1e-6f);
    // Green alone shows its own weight in the brightness sum; the white case above shows that the
    // weights add up to 1.
    EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
    EXPECT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    EXPECT_EQ(Color().a, 1);
    EXPECT_EQ(Color::clear().a, 0);
}
