// Screen-space canvases drawn by the OpenGL renderer, checked pixel by pixel: fills, text
// width against the layout's measure, masks, group alpha, shadows and batching.
#include <algorithm>

#include "engine/render/tests/GlFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "engine/ui/text/TextLayout.h"

using namespace engine;
using engine::testing::Near;
using engine::uitest::MakeBox;

namespace {

// Fixture for the drawing tests: a GL-backed world with one canvas. A test places objects under
// root(), steps the world to draw a frame, then reads pixels from a screenshot. Pixel y counts
// upwards, as the layout does, so a box at (x, y) covers the pixels from there to the right and
// up.
class UiDrawTest : public engine::testing::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The UI types are registered before the first UI component is added below.
        RegisterUiTypes(TypeRegistry::Global());
        GameObject* g = GameObject::Create("Canvas");
        g->AddComponent<RectTransform>();
        canvas = g->AddComponent<Canvas>();
    }
    // The measurer is static and would outlive the test, so it is reset to an empty one here.
    // Other tests in the same process may count on the default measure.
    void TearDown() override { Text::SetMeasurer({}); }

    Image* MakeImage(Transform* parent, float x, float y, float w, float h, const Color& color) {
        RectTransform* rt = MakeBox("Image", parent, x, y, w, h);
        Image* image = rt->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Transform* root() { return canvas->transform(); }

    Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, FilledImagesShowTheirFillAmount) {
    Image* image = MakeImage(root(), 0, 0, 64, 64, Color::red());
    image->type = Image::Type::Filled;
    // The pixel lists hold points that must be filled (red) and points that must stay background
    // (black), chosen on either side of the fill's edge.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, int>> red, black;
    };
    // Horizontal fill starts at the left for origin 0 and at the right for origin 1. At 0.5 the
    // edge of the 64 px image is at x 32, so 30 is filled and 34 is not. Vertical at 0.25 fills
    // the lowest 16 rows: y 8 is in, y 24 is out.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.5f, {{16, 32}, {30, 5}}, {{34, 32}, {60, 60}}},
        {Image::FillMethod::Horizontal, 1, 0.5f, {{48, 32}}, {{16, 32}}},
        {Image::FillMethod::Vertical, 0, 0.25f, {{32, 8}}, {{32, 24}}},
        // Clockwise from straight down: a quarter is the bottom-left quadrant.
        {Image::FillMethod::Radial360, 0, 0.25f, {{16, 16}}, {{48, 16}, {16, 48}, {48, 48}}},
        {Image::FillMethod::Radial360, 0, 0.0f, {}, {{16, 16}}},
    };
    // One image serves all cases, so each case sets method, origin and amount again before the
    // step that redraws it.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        tw.Step();
        auto shot = Screenshot();
        for (auto [x, y] : c.red)
            EXPECT_TRUE(Near(shot->GetPixel(x, y), Color::red())) << int(c.method) << " " << c.amount << " at " << x << "," << y;
        for (auto [x, y] : c.black)
            EXPECT_TRUE(Near(shot->GetPixel(x, y), Color::black())) << int(c.method) << " " << c.amount << " at " << x << "," << y;
    }
}

TEST_F(UiDrawTest, SlicedImagesKeepTheirBordersUnstretched) {
    // A 30x30 picture: a 10 px red frame around a green middle.
    auto texture = std::make_shared<Texture2D>(30, 30);
    // Point sampling keeps the edge between frame and middle sharp; blended texels would spoil the
    // colour checks near it.
    texture->filterMode = FilterMode::Point;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            texture->SetPixel(x, y, x >= 10 && x < 20 && y >= 10 && y < 20 ? Color::green() : Color::red());
    auto sprite = Sprite::Create(texture, Rect(0, 0, 30, 30));
    // With these borders the frame stays 10 px wide and the middle grows from 10 to 40 px,
    // covering 10 to 50. Scaled as a whole by 60 / 30 = 2, pixel 15 would show texel 7, which is
    // frame.
    sprite->border = Vector4(10, 10, 10, 10);
    Image* image = MakeImage(root(), 0, 0, 60, 60, Color::white());
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    tw.Step();
    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(5, 5), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(30, 5), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(15, 15), Color::green())) << "stretched, this would still be frame";
    EXPECT_TRUE(Near(shot->GetPixel(45, 45), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(55, 30), Color::red()));
    // Without the centre only the frame is drawn, and the background shows through the middle.
    image->fillCenter = false;
    tw.Step();
    EXPECT_TRUE(Near(Screenshot()->GetPixel(30, 30), Color::black()));
}

TEST_F(UiDrawTest, TextIsDrawnAsWideAsTheLayoutMeasuresIt) {
    ASSERT_TRUE(TextLayout::Install()) << "the DejaVu font is missing";
    // The labels are 230 px wide and start at x 10, so the screen has to reach at least x 240.
    Screen::width = 256;
    for (int size : {14, 22}) {
        RectTransform* rt = MakeBox("Label", root(), 10, 10, 230, 40);
        Text* text = rt->gameObject()->AddComponent<Text>();
        text->text = "Parkway <b>bold</b> 123";
        text->fontSize = size;
        text->color = Color::white();
        // Overflow keeps the text on one line, which the first-to-last glyph width below depends
        // on.
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        tw.Step();
        auto shot = Screenshot();
        // Start values outside the picture: if no pixel is lit, right stays below left and the
        // assertion after the scan fails.
        int left = 256, right = -1;
        for (int y = 0; y < shot->height; ++y)
            for (int x = 0; x < shot->width; ++x)
                if (shot->GetPixel(x, y).r > 0.05f) left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, left) << "nothing drawn at size " << size;
        EXPECT_EQ(left, 10) << "ink starts at the rect's left edge";
        // Mixed styles: the ink spans what the layout placed.
        std::vector<GlyphQuad> glyphs;
        TextLayout::Layout(*text, rt->rect(), 1.0f, glyphs);
        ASSERT_FALSE(glyphs.empty());
        // From the left edge of the first glyph to the right edge of the last. This is the line's
        // width only because there is a single line.
        const float drawn = glyphs.back().position.xMax() - glyphs.front().position.xMin();
        // Both end columns hold ink, so the count is right - left + 1: columns 10 to 109 are 100
        // px. One pixel of slack allows for rounding to whole pixels.
        EXPECT_NEAR(right - left + 1, drawn, 1.0f) << "size " << size;
        // Removed at once, so that this label is not in the screenshot of the next size.
        DestroyImmediate(rt->gameObject());
    }
    // A line of one style: the layout's preferred width is the drawn width.
    RectTransform* rt = MakeBox("Plain", root(), 10, 10, 230, 40);
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->text = "Hold the pedal";
    text->fontSize = 18;
    text->color = Color::white();
    tw.Step();
    auto shot = Screenshot();
    int left = 256, right = -1;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x)
            if (shot->GetPixel(x, y).r > 0.05f) left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(right - left + 1, text->preferredWidth(), 1.0f);
}

TEST_F(UiDrawTest, TextWrapsInsideItsRect) {
    ASSERT_TRUE(TextLayout::Install());
    RectTransform* rt = MakeBox("Label", root(), 0, 0, 64, 64);
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->text = "wrap these words";
    text->fontSize = 12;
    // Only the layout is asked here; no frame is drawn. The box has its pivot at the bottom left,
    // so glyph x runs from 0 to 64 within it and xMax can be compared with the width directly.
    std::vector<GlyphQuad> glyphs;
    TextLayout::Layout(*text, rt->rect(), 1.0f, glyphs);
    ASSERT_FALSE(glyphs.empty());
    float lowest = 1e9f, highest = -1e9f, widest = 0;
    for (const GlyphQuad& g : glyphs) {
        lowest = std::min(lowest, g.position.yMin()), highest = std::max(highest, g.position.yMax());
        widest = std::max(widest, g.position.xMax());
    }
    EXPECT_LE(widest, 64.5f);
    EXPECT_GT(highest - lowest, 2 * 12.0f) << "more than one line";
}

TEST_F(UiDrawTest, RectMaskClipsItsChildren) {
    RectTransform* mask = MakeBox("Mask", root(), 16, 16, 32, 32);
    mask->gameObject()->AddComponent<RectMask2D>();
    // The offset of -16 cancels the mask's own position, so the image would cover 0 to 64 on both
    // axes. The mask leaves 16 to 48 of it: 20 and 46 are inside, 8 and 56 are cut off.
    MakeImage(mask, -16, -16, 64, 64, Color::green());
    tw.Step();
    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(20, 20), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(46, 46), Color::green()));
    EXPECT_TRUE(Near(shot->GetPixel(8, 8), Color::black()));
    EXPECT_TRUE(Near(shot->GetPixel(56, 32), Color::black()));
}

TEST_F(UiDrawTest, CanvasGroupAlphaBlendsTheWholeGroup) {
    RectTransform* group = MakeBox("Group", root(), 0, 0, 64, 64);
    // The alpha is set on the parent only and halves both children. They do not overlap, so each
    // blends with the black background alone: white gives 0.5 grey, red gives 0.5 red.
    group->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(group, 0, 0, 32, 64, Color::white());
    MakeImage(group, 32, 0, 32, 64, Color::red());
    tw.Step();
    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(16, 32), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(48, 32), Color(0.5f, 0, 0, 1)));
}

TEST_F(UiDrawTest, ShadowDrawsAnOffsetCopyBehind) {
    Image* image = MakeImage(root(), 20, 20, 20, 20, Color::white());
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color::red();
    // Positive x is right and negative y is down. The image covers 20 to 40 on both axes, its
    // shadow x 24 to 44 and y 16 to 36. So (42, 30) and (30, 18) show shadow only, and (22, 18)
    // lies left of it.
    shadow->effectDistance = {4, -4};
    tw.Step();
    auto shot = Screenshot();
    EXPECT_TRUE(Near(shot->GetPixel(30, 30), Color::white()));  // the graphic sits over its shadow
    EXPECT_TRUE(Near(shot->GetPixel(42, 30), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(30, 18), Color::red()));
    EXPECT_TRUE(Near(shot->GetPixel(22, 18), Color::black()));
}

TEST_F(UiDrawTest, QuadsOfOneTextureDrawInOneCall) {
    // Images 4 px wide at a spacing of 5 px stay separate quads, so the single call comes from
    // batching and not from touching shapes.
    for (int i = 0; i < 12; ++i) MakeImage(root(), static_cast<float>(i * 5), 0, 4, 4, Color::white());
    tw.Step();
    EXPECT_EQ(gl->uiDrawCalls(), 1);
    // A mask in between starts a batch of its own, and the one after it another.
    RectTransform* mask = MakeBox("Mask", root(), 0, 30, 20, 20);
    mask->gameObject()->AddComponent<RectMask2D>();
    MakeImage(mask, 0, 0, 10, 10, Color::white());
    MakeImage(root(), 40, 40, 4, 4, Color::white());
    tw.Step();
    // The first twelve images, the masked one and the one after the mask.
    EXPECT_EQ(gl->uiDrawCalls(), 3);
}

}  // namespace
