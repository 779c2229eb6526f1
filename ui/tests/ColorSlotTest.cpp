// The colour picker: conversions both ways, the six fields kept in step, markers and textures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/Texture2D.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "ui/color/ColorShow.h"
#include "ui/color/ColorSlot.h"
#include "ui/tests/UiTestSupport.h"

using namespace engine;

namespace {

// Builds a picker with all its parts wired up by hand, so the tests can read fields, markers and
// swatch directly.
class ColorSlotTest : public uitest::UiTest {
protected:
    ColorSlot* MakePicker() {
        return Make<ColorSlot>("Picker", [&](ColorSlot& p) {
            for (auto* field : {&p.hInputField, &p.sInputField, &p.vInputField, &p.rInputField,
                                &p.gInputField, &p.bInputField}) {
                GameObject* g = MakeUiObject("Field");
                *field = g->AddComponent<InputField>();
                g->SetActive(true);
            }
            GameObject* arrow = MakeUiObject("Arrow");
            arrow->SetActive(true);
            p.hArrowTransform = dynamic_cast<RectTransform*>(arrow->transform());
            p.hArrowBeginPositon = Vector3(0, 0, 0);
            // A track from 0 to 359 lets the arrow's y be read as the hue in degrees.
            p.hArrowEndPosition = Vector3(0, 359, 0);
            GameObject* dot = MakeUiObject("Dot");
            dot->SetActive(true);
            p.svDotTransform = dynamic_cast<RectTransform*>(dot->transform());
            // The dot's place at full saturation and brightness, which the marker test expects for
            // a pure colour.
            p.svDotEndPosition = Vector3(200, 100, 0);
            GameObject* swatch = MakeUiObject("Swatch");
            swatch->SetActive(true);
            p.ColorImage = swatch->GetComponent<Image>();
        });
    }
    // The order h, s, v, r, g, b is the one the expected lists and the field numbers of the typing
    // test rely on.
    static std::vector<std::string> Fields(const ColorSlot* p) {
        std::vector<std::string> out;
        for (auto* f : {&p->hInputField, &p->sInputField, &p->vInputField, &p->rInputField, &p->gInputField,
                        &p->bInputField})
            out.push_back((*f)->text());
        return out;
    }
    // Sets the text without raising the change event, so the test's own call of the setter is what
    // applies it.
    static void Type(InputField* field, const std::string& text) { field->SetTextWithoutNotify(text); }
};

TEST_F(ColorSlotTest, ConversionsBothWaysOnAGrid) {
    ColorSlot* p = MakePicker();
    struct Case {
        float h, s, v;
        std::array<int, 3> rgb;
        std::array<int, 3> hsbBack;  // whole hue, saturation and brightness percent read back
    };
    // Channels are cut to whole numbers, not rounded, and so the way back can lose one. Hue 255
    // has red at 15 / 60 * 255 = 63.75, cut to 63; read back, that is 240 + 60 * 63 / 255 = 254.8,
    // hence 254. Brightness 0.5 becomes 127, which is 49.8 percent, hence 49. The last row shows
    // values out of range being limited: hue 720 acts as 359 (blue 4.25, cut to 4), whereas
    // wrapping round to 0 would give blue 0.
    const std::vector<Case> cases = {
        {0, 1, 1, {255, 0, 0}, {0, 100, 100}},       {60, 1, 1, {255, 255, 0}, {60, 100, 100}},
        {120, 1, 1, {0, 255, 0}, {120, 100, 100}},   {180, 1, 1, {0, 255, 255}, {180, 100, 100}},
        {240, 1, 1, {0, 0, 255}, {240, 100, 100}},   {300, 1, 1, {255, 0, 255}, {300, 100, 100}},
        {330, 1, 1, {255, 0, 127}, {330, 100, 100}}, {30, 0.5f, 1, {255, 191, 127}, {30, 50, 100}},
        {0, 0, 0.5f, {127, 127, 127}, {0, 0, 49}},   {200, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {255, 1, 1, {63, 0, 255}, {254, 100, 100}},  {720, 2, 2, {255, 0, 4}, {359, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(p->hsb2rgb(c.h, c.s, c.v), c.rgb);
        const std::array<float, 3> back = p->rgb2hsb(c.rgb[0], c.rgb[1], c.rgb[2]);
        EXPECT_EQ(static_cast<int>(back[0]), c.hsbBack[0]);
        EXPECT_EQ(static_cast<int>(back[1] * 100), c.hsbBack[1]);
        EXPECT_EQ(static_cast<int>(back[2] * 100), c.hsbBack[2]);
    }
    // A grey has hue 0, never 0 / 0; channels outside a byte are clamped first.
    for (int grey : {0, 1, 128, 255, 400}) {
        const std::array<float, 3> hsb = p->rgb2hsb(grey, grey, grey);
        EXPECT_EQ(hsb[0], 0.0f);
        EXPECT_EQ(hsb[1], 0.0f);
    }
    // This conversion takes saturation and brightness in percent, while hsb2rgb above takes them
    // from 0 to 1.
    EXPECT_EQ(p->HSB2Color32(0, 100, 100), Color32(255, 0, 0, 255));
    EXPECT_EQ(p->RGB2Color32(10, 300, -5), Color32(10, 255, 0, 255));
}

TEST_F(ColorSlotTest, TypedNumbersAreClampedAndEveryFieldIsRecomputedFromTheColour) {
    ColorSlot* p = MakePicker();
    p->SetColorValue(Color32(255, 0, 0, 255), true, true);
    EXPECT_EQ(Fields(p), (std::vector<std::string>{"0", "100", "100", "255", "0", "0"}));

    struct Case {
        const char* name;
        int field;  // h s v r g b
        std::string typed;
        std::vector<std::string> fields;
    };
    // The cases run in order on one picker, and each starts from the colour the one before left,
    // so moving or removing a row changes the expectations after it. In the second row the kept
    // hue 254 is converted again: red is 14 / 60 * 255 = 59.5, cut to 59, which reads back as 253.
    // In the fourth, green 200 of 255 is 78.4 percent, shown as 78.
    const std::vector<Case> cases = {
        {"hue 300 is taken as 255 and reads back 254", 0, "300", {"254", "100", "100", "63", "0", "255"}},
        {"not a number keeps the value", 0, "abc", {"253", "100", "100", "59", "0", "255"}},
        {"cleared brightness is 0: black, hue 0", 2, "", {"0", "0", "0", "0", "0", "0"}},
        {"green typed", 4, "200", {"120", "100", "78", "0", "200", "0"}},
        // 78 % brightness is 198.9 of 255, cut to 198, which reads back as 77 %.
        {"saturation 0 greys the colour and moves the hue to 0",
         1,
         "0",
         {"0", "0", "77", "198", "198", "198"}},
        {"negative red", 3, "-7", {"180", "100", "77", "0", "198", "198"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stay in the order of Fields, because c.field indexes it.
        InputField* fields[] = {p->hInputField.get(), p->sInputField.get(), p->vInputField.get(),
                                p->rInputField.get(), p->gInputField.get(), p->bInputField.get()};
        Type(fields[c.field], c.typed);
        switch (c.field) {
            case 0:
                p->SetH(fields[0]);
                break;
            case 1:
                p->SetS(fields[1]);
                break;
            case 2:
                p->SetV(fields[2]);
                break;
            case 3:
                p->SetR(fields[3]);
                break;
            case 4:
                p->SetG(fields[4]);
                break;
            default:
                p->SetB(fields[5]);
                break;
        }
        EXPECT_EQ(Fields(p), c.fields);
        // The swatch stores float channels, so it is converted to bytes before the comparison.
        EXPECT_EQ(Color32(p->ColorImage->color), p->ColorValue());
    }
    // With no field to read, the fallback comes back as it is, even though 999 is beyond any
    // colour range.
    EXPECT_EQ(p->GetIntValue(nullptr, 999), 999);
}

TEST_F(ColorSlotTest, ChannelsMoveTheMarkersButOnlyAHueRedrawsTheSquare) {
    ColorSlot* p = MakePicker();
    tw.Step();
    ASSERT_NE(p->slotTexture, nullptr);
    EXPECT_EQ(p->slotTexture->width, 6);
    EXPECT_EQ(p->slotTexture->height, 360);
    // The strip has one row per degree of hue, so row 120 is pure green.
    EXPECT_EQ(Color32(p->slotTexture->GetPixel(3, 120)), Color32(0, 255, 0, 255));
    ASSERT_NE(p->colorTexture, nullptr);
    EXPECT_EQ(p->colorTexture->width, 256);

    // Starting from pure red keeps saturation and brightness full, so the hue change below gives
    // pure green.
    p->SetColorValue(Color32(255, 0, 0, 255), true, true);
    p->SetH(120);
    // Kept to compare with the picker's texture after the channel changes: the same texture must
    // still be in place then.
    const auto greenSquare = p->colorTexture;
    EXPECT_EQ(Color32(greenSquare->GetPixel(255, 255)),
              Color32(0, 255, 0, 255));  // full saturation and brightness
    // Saturation runs along x and brightness along y: no saturation at full brightness is white,
    // and brightness 0 is black whatever the saturation.
    EXPECT_EQ(Color32(greenSquare->GetPixel(0, 255)), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32(greenSquare->GetPixel(200, 0)), Color32(0, 0, 0, 255));
    EXPECT_EQ(p->hArrowTransform->anchoredPosition(), Vector2(0, 0));  // a hue leaves the markers

    // From green the steps pass through yellow and red to magenta, whose hue is 300. The arrow
    // must then stand at 300 on its track of 359, and the dot at its end position.
    p->SetR(255);
    p->SetG(0);
    p->SetB(255);
    EXPECT_EQ(p->colorTexture, greenSquare);
    EXPECT_NEAR(p->hArrowTransform->anchoredPosition().y, 300.0f, 0.001f);
    EXPECT_EQ(p->svDotTransform->anchoredPosition(), Vector2(200, 100));
}

TEST_F(ColorSlotTest, ColorShowReadsATextsColour) {
    GameObject* g = MakeUiObject("Label");
    Text* text = g->AddComponent<Text>();
    text->color = Color(0, 1, 0, 0.5f);
    g->SetActive(true);
    auto* show = Make<ColorShow>("Show", [&](ColorShow& s) { s.targetText = text; });
    EXPECT_EQ(show->currentMax.color, Color32(255, 255, 255, 255));
    tw.Step();
    // Alpha 0.5 is 127.5 of 255 and is rounded up to 128 here, unlike the picker's conversions,
    // which cut to 127.
    EXPECT_EQ(show->currentMax.value, "0, 255, 0, 128");
}

}  // namespace
