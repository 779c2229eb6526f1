/*
 * Checks the picture arithmetic: fitting a size to the screen, stamping a logo, scaling, copying
 * and the blend formulas. The textures are tiny and evenly coloured, so every expected pixel can
 * be worked out by hand. Row 0 is the bottom row, and pixels are stored row by row, so index and
 * coordinates can be converted into each other. Only the fit test depends on global state, the
 * screen size, which the fixture sets back afterwards.
 */
#include "gallery/TextureUtility.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/testing/TestWorld.h"

using engine::Color;
using engine::TextAnchor;
using engine::Texture2D;
using engine::Vector2;

namespace {

class TextureUtilityTest : public ::testing::Test {
protected:
    // The screen size is static and would otherwise leak into later tests in the same process.
    ~TextureUtilityTest() override {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
    }
    engine::TestWorld tw;
};

TEST_F(TextureUtilityTest, FitSizeScalesBySteppedFactorAndFloorsToMultiplesOf8) {
    struct Case {
        int screenW, screenH;
        Vector2 init;
        Vector2 expected;
    } cases[] = {
        {2340, 1080, {1920, 1080}, {1872, 864}},  // factor 0.8
        {1280, 720, {1920, 1080}, {1280, 720}},   // target not smaller: the screen size
        {1285, 723, {4000, 100}, {1280, 720}},    // still floored to multiples of 8
        {1000, 500, {333, 10}, {296, 144}},       // 0.333 steps down to 0.3, then to 8s
    };
    for (const Case& c : cases) {
        engine::Screen::width = c.screenW;
        engine::Screen::height = c.screenH;
        const Vector2 size = TextureUtility::GetFitScreenshotSize(c.init);
        EXPECT_EQ(size.x, c.expected.x) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(size.y, c.expected.y) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(static_cast<int>(size.x) % 8, 0);
        EXPECT_EQ(static_cast<int>(size.y) % 8, 0);
    }
    EXPECT_TRUE(tw.log().Contains("Screen Size (1000, 500), Target Size (296, 144)"));
}

TEST_F(TextureUtilityTest, CombineStampsLogoAtAnchorAndKeepsSourceAlpha) {
    auto source = TextureUtility::CreateColorTexture(Color::red(), 8, 6);
    source->pixels[0].a = 100;  // a source alpha the stamp must not change
    source->Apply();
    // Without a logo the very same object comes back, not a copy, so a change to the result would
    // also change the source.
    EXPECT_EQ(TextureUtility::CombineTexture(source, nullptr, TextAnchor::LowerRight, 1), source);

    auto logo = TextureUtility::CreateColorTexture(Color::blue(), 2, 2);
    auto lowerRight = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 1);
    ASSERT_NE(lowerRight, source);
    // The 2 by 2 logo covers columns 6 and 7 and rows 0 and 1; the red checks lie one pixel
    // outside it.
    EXPECT_EQ(lowerRight->GetPixel(6, 0), Color::blue());
    EXPECT_EQ(lowerRight->GetPixel(7, 1), Color::blue());
    EXPECT_EQ(lowerRight->GetPixel(5, 0), Color::red());
    EXPECT_EQ(lowerRight->GetPixel(6, 2), Color::red());
    EXPECT_EQ(source->GetPixel(7, 1), Color::red());  // the source is left as it was

    auto upperLeft = TextureUtility::CombineTexture(source, logo, TextAnchor::UpperLeft, 1);
    EXPECT_EQ(upperLeft->GetPixel(0, 5), Color::blue());
    EXPECT_EQ(upperLeft->GetPixel(0, 3), Color::red());
    auto centre = TextureUtility::CombineTexture(source, logo, TextAnchor::MiddleCenter, 1);
    // The offsets are (8 - 2) / 2 = 3 and (6 - 2) / 2 = 2, so the logo covers columns 3 to 4 and
    // rows 2 to 3.
    EXPECT_EQ(centre->GetPixel(3, 2), Color::blue());
    EXPECT_EQ(centre->GetPixel(4, 3), Color::blue());
    EXPECT_EQ(centre->GetPixel(2, 2), Color::red());

    auto lowerLeft = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerLeft, 1);
    // The colour at this pixel is the logo's, but the alpha is still the 100 set above.
    EXPECT_EQ(lowerLeft->pixels[0].a, 100);
    EXPECT_EQ(lowerLeft->pixels[0].b, 255);

    // Alpha 0, or a fully transparent logo, leaves the colours; half alpha mixes them.
    EXPECT_EQ(TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 0)->GetPixel(7, 0), Color::red());
    auto clear = std::make_shared<Texture2D>(2, 2);
    EXPECT_EQ(TextureUtility::CombineTexture(source, clear, TextAnchor::LowerRight, 1)->GetPixel(7, 0), Color::red());
    // Index 7 is row 0, column 7, under the logo; half of 255 from each colour gives about 128.
    const engine::Color32 half = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 0.5f)->pixels[7];
    EXPECT_NEAR(half.r, 128, 1);
    EXPECT_NEAR(half.b, 128, 1);
}

TEST_F(TextureUtilityTest, LogoLargerThanThePictureIsClippedNotWrittenPastIt) {
    auto source = TextureUtility::CreateColorTexture(Color::red(), 4, 4);
    auto logo = TextureUtility::CreateColorTexture(Color::blue(), 6, 3);
    // The logo is 2 pixels wider than the picture, so centred and right-hand anchors start at a
    // negative column, -1 and -2.
    for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        auto result = TextureUtility::CombineTexture(source, logo, anchor, 1);
        ASSERT_EQ(result->pixels.size(), 16u);
    }
    auto lowerLeft = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerLeft, 1);
    // From the lower left corner the logo fills columns 0 to 3 and rows 0 to 2; its last two
    // columns are cut off and row 3 stays red.
    EXPECT_EQ(lowerLeft->GetPixel(3, 2), Color::blue());
    EXPECT_EQ(lowerLeft->GetPixel(3, 3), Color::red());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "clipped"));
}

TEST_F(TextureUtilityTest, ScaleSamplesBilinearlyAndCopiesKeepPixels) {
    auto source = std::make_shared<Texture2D>(2, 1);
    source->SetPixel(0, 0, Color::black());
    source->SetPixel(1, 0, Color::white());
    // Fractions of a size are cut off, not rounded: 4.9 by 2.2 becomes 4 by 2.
    auto scaled = TextureUtility::ScaleTexture(*source, Vector2(4.9f, 2.2f));
    ASSERT_EQ(scaled->width, 4);
    ASSERT_EQ(scaled->height, 2);
    // Column x samples u = x / 4 against texel centres at 0.25 and 0.75.
    EXPECT_EQ(scaled->pixels[1].r, 0);
    // Column 2 gives u = 0.5, midway between both texels, hence the mean of 0 and 255. Columns 1
    // and 3 hit the texel centres exactly.
    EXPECT_NEAR(scaled->pixels[2].r, 128, 1);
    EXPECT_EQ(scaled->pixels[3].r, 255);
    EXPECT_EQ(scaled->pixels[4 + 2], scaled->pixels[2]);

    auto copy = TextureUtility::InstanceTexture(*source);
    EXPECT_EQ(copy->pixels, source->pixels);
    // 3.7 by 2.1 is cut to 3 by 2, so 6 pixels. The given alpha of 0.2 is ignored and the result
    // is opaque.
    EXPECT_EQ(TextureUtility::CreateColorTexture(Color(0, 1, 0, 0.2f), Vector2(3.7f, 2.1f))->pixels,
              std::vector<engine::Color32>(6, engine::Color32(0, 255, 0, 255)));
    EXPECT_EQ(TextureUtility::CreateTexture(2, 2, engine::TextureFormat::RGBA32)->pixels[0].a, 0);
}

TEST_F(TextureUtilityTest, BlendFormulas) {
    // The second layer covers half of what the first leaves open: 0.5 + 0.5 * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineAlpha(0.5f, 0.5f), 0.75f);
    // The last argument is the weight of the second colour: 1 * 0.75 + 0 * 0.25. The first
    // colour's alpha of 0.1 has no effect.
    EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineRGB(1.0f, 0.1f, 0.0f, 0.25f), 0.75f);
    // The weight is the logo's alpha times the extra factor, 0.5 * 0.5 = 0.25, and the base keeps
    // its own alpha of 0.3.
    const Color mixed = TextureUtility::CaculateCombineColor(Color(1, 0, 0, 0.3f), Color(0, 0, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(mixed.r, 0.75f);
    EXPECT_FLOAT_EQ(mixed.b, 0.25f);
    EXPECT_FLOAT_EQ(mixed.a, 0.3f);
    // Row 2 of a picture 10 wide, column 3: 2 * 10 + 3 = 23. The height of 5 does not enter into
    // it.
    EXPECT_EQ(TextureUtility::LengthIndex(10, 5, 3, 2), 23);
}

}  // namespace
