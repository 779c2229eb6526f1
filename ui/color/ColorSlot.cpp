/*
 * Typed numbers and dragged markers both end in SetColorValue, which stores the colour, derives
 * the whole-number channels, hue and percents from it, and then refreshes the number fields and
 * whatever its two flags ask for. The setters build their new colour from one changed number and
 * the stored others, so those must be up to date before the next change. The hue bar is painted
 * once in Start, while the square is repainted when the hue is set. GetPixelColor stands apart: it
 * hands a screen colour to its callback and leaves the picker as it is.
 */
#include "ui/color/ColorSlot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color32;

// Clamps before narrowing, since a plain cast would wrap: 300 would become 44 instead of 255.
uint8_t Channel(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// How far value lies from begin to end, 0 at begin and 1 at end, also when end is the smaller one.
// A range of no length gives 0 instead of a division by zero. The result is not clamped, so
// callers limit the value first.
float Fraction(float value, float begin, float end) {
    return end != begin ? (value - begin) / (end - begin) : 0.0f;
}

}  // namespace

// The largest channel picks a third of the colour circle, and the difference of the other two,
// divided by the spread, shifts the hue up to 60 degrees either way. For 255, 0, 128 red is
// largest and blue exceeds green, so the hue is 360 - 60 * 128 / 255, about 329.9.
std::array<float, 3> ColorSlot::rgb2hsb(int rgbR, int rgbG, int rgbB) const {
    const int r = std::clamp(rgbR, 0, 255), g = std::clamp(rgbG, 0, 255), b = std::clamp(rgbB, 0, 255);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    // Kept as a float so that the divisions below do not drop their fractions.
    const float d = static_cast<float>(max - min);
    float hue = 0.0f;
    // A grey has no hue to speak of: 0, never 0 / 0.
    if (d > 0.0f) {
        // Red sits at both ends of the circle: with more blue than green the shift is negative,
        // and 360 is added to keep the hue from going below 0. Ties go to the earlier branch, so
        // yellow (255, 255, 0) is handled here and gives 60.
        if (max == r && g >= b)
            hue = 60.0f * static_cast<float>(g - b) / d;
        else if (max == r)
            hue = 360.0f + 60.0f * static_cast<float>(g - b) / d;
        else if (max == g)
            hue = 120.0f + 60.0f * static_cast<float>(b - r) / d;
        else
            hue = 240.0f + 60.0f * static_cast<float>(r - g) / d;
    }
    // Black has no largest channel to divide by, so its saturation is set to 0.
    const float saturation = max == 0 ? 0.0f : d / static_cast<float>(max);
    const float brightness = static_cast<float>(max) / 255.0f;
    return {hue, saturation, brightness};
}

// Splits the hue into six sectors of 60 degrees; in each, one channel is at v, one at p, and the
// third moves between them. Hue 90 at full saturation and brightness gives sector 1 and f 0.5, so
// p is 0 and q is 0.5, which makes 127, 255, 0.
std::array<int, 3> ColorSlot::hsb2rgb(float h, float s, float v) const {
    h = std::clamp(h, 0.0f, static_cast<float>(maxH));
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const int i = static_cast<int>(std::fmod(h / 60.0f, 6.0f));
    // Position inside the sector, from 0 up to 1: q falls as it grows and t rises, which makes the
    // colours meet at the sector borders.
    const float f = h / 60.0f - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    float rgb[3];
    switch (i) {
        case 0:
            rgb[0] = v, rgb[1] = t, rgb[2] = p;
            break;
        case 1:
            rgb[0] = q, rgb[1] = v, rgb[2] = p;
            break;
        case 2:
            rgb[0] = p, rgb[1] = v, rgb[2] = t;
            break;
        case 3:
            rgb[0] = p, rgb[1] = q, rgb[2] = v;
            break;
        case 4:
            rgb[0] = t, rgb[1] = p, rgb[2] = v;
            break;
        default:
            rgb[0] = v, rgb[1] = p, rgb[2] = q;
            break;
    }
    // The casts cut off the fraction, so 0.5 becomes 127, not 128.
    return {static_cast<int>(rgb[0] * 255.0f), static_cast<int>(rgb[1] * 255.0f),
            static_cast<int>(rgb[2] * 255.0f)};
}

// Takes saturation and brightness as fractions and always gives an opaque colour. The overload
// below takes percents, so the argument types decide the scale: 1.0f here means full, while an int
// 1 there means one percent.
Color32 ColorSlot::HSB2Color32(float h, float s, float v) const {
    const std::array<int, 3> rgb = hsb2rgb(h, s, v);
    return Color32(Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2]), 255);
}

// For example 120, 50, 100 becomes 120 degrees, 0.5 and 1.0, which gives 127, 255, 127.
Color32 ColorSlot::HSB2Color32(int h, int s, int v) const {
    return HSB2Color32(static_cast<float>(h), static_cast<float>(s) / 100.0f, static_cast<float>(v) / 100.0f);
}

Color32 ColorSlot::RGB2Color32(int rgbR, int rgbG, int rgbB) const {
    return Color32(Channel(rgbR), Channel(rgbG), Channel(rgbB), 255);
}

void ColorSlot::SetColorValueProperty(const Color32& color) {
    _ColorValue = color;
    if (ColorImage) ColorImage->color = color;
    _r = color.r;
    _g = color.g;
    _b = color.b;
    const std::array<float, 3> hsb = rgb2hsb(_r, _g, _b);
    _h = static_cast<int>(hsb[0]);
    _s = static_cast<int>(hsb[1] * 100.0f);
    _v = static_cast<int>(hsb[2] * 100.0f);
}

// The square shows one hue, so it is repainted here. The arrow is not moved, which lets a drag
// call this without its marker being put back on a whole degree.
void ColorSlot::SetH(int value) {
    SetColorValue(HSB2Color32(static_cast<float>(value), _s / 100.0f, _v / 100.0f), false, true);
}
void ColorSlot::SetS(int value) {
    SetColorValue(HSB2Color32(static_cast<float>(_h), value / 100.0f, _v / 100.0f), true, false);
}
void ColorSlot::SetV(int value) {
    SetColorValue(HSB2Color32(static_cast<float>(_h), _s / 100.0f, value / 100.0f), true, false);
}
void ColorSlot::SetR(int value) {
    SetColorValue(RGB2Color32(value, _g, _b), true, false);
}
void ColorSlot::SetG(int value) {
    SetColorValue(RGB2Color32(_r, value, _b), true, false);
}
void ColorSlot::SetB(int value) {
    SetColorValue(RGB2Color32(_r, _g, value), true, false);
}

// The numbers must be stored first, because the markers, the square and the fields are all drawn
// from them. The flags let a caller skip what is already right, such as a marker the pointer has
// just placed; the fields are refreshed on every call.
Color32 ColorSlot::SetColorValue(Color32 newColorValue, bool updateDotTransform,
                                 bool updateColorTextureFlag) {
    SetColorValueProperty(newColorValue);
    if (updateDotTransform) {
        // The arrow goes along the line from begin to end in proportion to the hue: with begin at
        // y 0, end at y 718 and maxH 359, hue 90 puts it at 180.
        if (hArrowTransform)
            hArrowTransform->SetAnchoredPosition3D(hArrowBeginPositon +
                                                   (hArrowEndPosition - hArrowBeginPositon) *
                                                       (static_cast<float>(_h) / maxH));
        // Saturation moves the dot across and brightness moves it up, independently, while z stays
        // that of the begin corner. From (0, 0) to (200, 100), 50 and 20 percent give (100, 20).
        if (svDotTransform) {
            const float sx = static_cast<float>(_s) / 100.0f, sy = static_cast<float>(_v) / 100.0f;
            svDotTransform->SetAnchoredPosition3D(engine::Vector3(
                svDotBeginPositon.x + (svDotEndPosition.x - svDotBeginPositon.x) * sx,
                svDotBeginPositon.y + (svDotEndPosition.y - svDotBeginPositon.y) * sy, svDotBeginPositon.z));
        }
    }
    if (updateColorTextureFlag) GetColorTexture();
    UpdateInputField();
    return _ColorValue;
}

int ColorSlot::GetIntValue(engine::InputField* field, int defaultValue) const {
    if (!field) return defaultValue;
    const std::string& text = field->text();
    int value = defaultValue;
    if (text.empty()) {
        value = 0;
    } else {
        int parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be a number: "12a" stops early and "99999999999" overflows an int,
        // and both keep the default. A minus sign is accepted, so "-5" parses and is then clamped
        // to 0.
        if (error == std::errc() && end == text.data() + text.size()) value = parsed;
    }
    return std::clamp(value, 0, maxRgb);
}

void ColorSlot::SetIntValue(engine::InputField* field, int targetValue) {
    const std::string text = std::to_string(targetValue);
    // Without notifying: the fields' own events would feed the number back into the picker.
    if (field && field->text() != text) field->SetTextWithoutNotify(text);
}

void ColorSlot::UpdateInputField() {
    SetIntValue(hInputField.get(), _h);
    SetIntValue(sInputField.get(), _s);
    SetIntValue(vInputField.get(), _v);
    SetIntValue(rInputField.get(), _r);
    SetIntValue(gInputField.get(), _g);
    SetIntValue(bInputField.get(), _b);
}

// Paints one full row in a single colour. The change still needs Apply, which GetSlotTexture calls
// once after the last row.
void ColorSlot::SetSlotTextureIndex(int index, const Color32& color) {
    if (!slotTexture) return;
    for (int x = 0; x < slotTexture->width; ++x) slotTexture->SetPixel(x, index, color);
}

// One row for each whole degree, hue 0 in row 0 and maxH in the last, hence the + 1 in the height.
// The colours are fully saturated and bright whatever the current colour is, so this need not be
// repeated when it changes.
void ColorSlot::GetSlotTexture() {
    slotTexture = std::make_shared<engine::Texture2D>(6, maxH + 1);
    for (int i = 0; i <= maxH; ++i) SetSlotTextureIndex(i, HSB2Color32(static_cast<float>(i), 1.0f, 1.0f));
    slotTexture->Apply();
    if (slotTextureImage) slotTextureImage->sprite = Texture2DefaultSprite(slotTexture);
}

// Paints the square for the current _h, so the hue must be stored before the call. Column and row
// are turned into whole percents by integer division: with maxRgb 255, row 128 gives 12800 / 255 =
// 50. The last column and row reach exactly 100.
void ColorSlot::GetColorTexture() {
    const int side = maxRgb + 1;
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    std::vector<Color32> pixels(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        const int sy = y * 100 / maxRgb;
        for (int x = 0; x < side; ++x) {
            const int sx = x * 100 / maxRgb;
            // Pixels are laid out row after row, so y selects the row and x the place in it.
            pixels[static_cast<size_t>(y) * side + x] = HSB2Color32(
                static_cast<float>(_h), static_cast<float>(sx) / 100.0f, static_cast<float>(sy) / 100.0f);
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    colorTexture = texture;
    if (colorTextureImage) colorTextureImage->sprite = Texture2DefaultSprite(colorTexture);
}

std::shared_ptr<engine::Sprite> ColorSlot::Texture2DefaultSprite(
    const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture,
        engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)),
        engine::Vector2(0.5f, 0.5f));
}

// Places the target at the world position, then reads back the anchored position, because the
// limits are given in those coordinates. Where both limits share an x or y, that axis is pinned,
// which keeps the arrow on its line.
void ColorSlot::CheckRectTransformPosition(engine::RectTransform* target,
                                           const engine::Vector3& targetWorldPosition,
                                           const engine::Vector3& beginLimit,
                                           const engine::Vector3& endLimit) {
    if (!target) return;
    target->SetPosition(targetWorldPosition);
    engine::Vector2 at = target->anchoredPosition();
    // The limits are sorted first because begin may be the larger one, and std::clamp requires its
    // lower bound not to exceed the upper.
    at.x = std::clamp(at.x, std::min(beginLimit.x, endLimit.x), std::max(beginLimit.x, endLimit.x));
    at.y = std::clamp(at.y, std::min(beginLimit.y, endLimit.y), std::max(beginLimit.y, endLimit.y));
    target->SetAnchoredPosition(at);
}

// The clamped arrow is the input here: its height between the two limits becomes the hue. With
// limits -100 and 100, an arrow at 0 gives 0.5 * 359, cut to 179.
void ColorSlot::OnUpdateHueColorTransform() {
    if (!hArrowTransform) return;
    CheckRectTransformPosition(hArrowTransform.get(), engine::Input::mousePosition(), hArrowBeginPositon,
                               hArrowEndPosition);
    const float y = hArrowTransform->anchoredPosition().y;
    SetH(static_cast<int>(Fraction(y, hArrowBeginPositon.y, hArrowEndPosition.y) * static_cast<float>(maxH)));
}

void ColorSlot::OnUpdateColorTransform() {
    if (!svDotTransform) return;
    CheckRectTransformPosition(svDotTransform.get(), engine::Input::mousePosition(), svDotBeginPositon,
                               svDotEndPosition);
    const engine::Vector2 at = svDotTransform->anchoredPosition();
    _s = static_cast<int>(Fraction(at.x, svDotBeginPositon.x, svDotEndPosition.x) * 100.0f);
    _v = static_cast<int>(Fraction(at.y, svDotBeginPositon.y, svDotEndPosition.y) * 100.0f);
    // Neither flag is set: the dot already stands where the pointer put it, and the square depends
    // on the hue alone.
    SetColorValue(HSB2Color32(static_cast<float>(_h), _s / 100.0f, _v / 100.0f), false, false);
}

// Waits until the frame is drawn so that the capture shows the finished picture. The callback is
// taken by value because the routine outlives the call that started it. Without a capture or a
// callback it ends silently.
engine::Routine ColorSlot::GetPixelColor(std::function<void(Color32)> callback) {
    co_await engine::WaitForEndOfFrame{};
    std::shared_ptr<engine::Texture2D> screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
    if (!screen || !callback) co_return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    callback(Color32(screen->GetPixel(static_cast<int>(pointer.x), static_cast<int>(pointer.y))));
}

void ColorSlot::Start() {
    GetSlotTexture();
    // Brings markers, square, swatch and fields in line with the initial colour.
    SetColorValue(_ColorValue, true, true);
}

void ColorSlot::Update() {
    // Polled each frame while the bar is held, so the arrow follows the pointer until the flag is
    // cleared.
    if (_inChangeSlotFlag) OnUpdateHueColorTransform();
}

void ColorSlot::Describe(engine::TypeBuilder<ColorSlot>& t) {
    using Field = void (ColorSlot::*)(engine::InputField*);
    t.Base<engine::Script>();
    t.Field("maxH", &ColorSlot::maxH);
    t.Field("maxRgb", &ColorSlot::maxRgb);
    t.Field("hInputField", &ColorSlot::hInputField);
    t.Field("hArrowBeginPositon", &ColorSlot::hArrowBeginPositon);
    t.Field("hArrowEndPosition", &ColorSlot::hArrowEndPosition);
    t.Field("hArrowTransform", &ColorSlot::hArrowTransform);
    t.Field("svDotBeginPositon", &ColorSlot::svDotBeginPositon);
    t.Field("svDotEndPosition", &ColorSlot::svDotEndPosition);
    t.Field("svDotTransform", &ColorSlot::svDotTransform);
    t.Field("sInputField", &ColorSlot::sInputField);
    t.Field("vInputField", &ColorSlot::vInputField);
    t.Field("rInputField", &ColorSlot::rInputField);
    t.Field("gInputField", &ColorSlot::gInputField);
    t.Field("bInputField", &ColorSlot::bInputField);
    t.Field("ColorImage", &ColorSlot::ColorImage);
    t.Field("colorTextureImage", &ColorSlot::colorTextureImage);
    t.Field("slotTextureImage", &ColorSlot::slotTextureImage);
    // The cast picks the overload that takes an input field; the bare name would be ambiguous with
    // the int setter.
    t.Method("SetH", static_cast<Field>(&ColorSlot::SetH));
    t.Method("SetS", static_cast<Field>(&ColorSlot::SetS));
    t.Method("SetV", static_cast<Field>(&ColorSlot::SetV));
    t.Method("SetR", static_cast<Field>(&ColorSlot::SetR));
    t.Method("SetG", static_cast<Field>(&ColorSlot::SetG));
    t.Method("SetB", static_cast<Field>(&ColorSlot::SetB));
    t.Method("SetInChangeSlotFlag", &ColorSlot::SetInChangeSlotFlag);
    t.Method("SetInChangeColorFlag", &ColorSlot::SetInChangeColorFlag);
    t.Method("OnUpdateHueColorTransform", &ColorSlot::OnUpdateHueColorTransform);
    t.Method("OnUpdateColorTransform", &ColorSlot::OnUpdateColorTransform);
}
