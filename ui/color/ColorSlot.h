#pragma once
// A colour picker: a vertical hue bar with a sliding arrow, a square of saturation (across) and
// brightness (up) for the current hue with a draggable dot, six number fields (hue, saturation,
// brightness, red, green, blue) and a swatch. A change through any control updates the colour,
// the other fields and the markers; the colour's 8-bit channels are the truth, and the hue,
// saturation and brightness are always recomputed from them. The bar and the square are
// textures made at run time.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace engine

class ColorSlot : public engine::Script {
public:
    int maxH = 359;
    int maxRgb = 255;  // also the upper bound of every typed number
    int _h = 0;
    engine::Ref<engine::InputField> hInputField;
    engine::Vector3 hArrowBeginPositon;
    engine::Vector3 hArrowEndPosition;
    engine::Ref<engine::RectTransform> hArrowTransform;
    engine::Vector3 svDotBeginPositon;
    engine::Vector3 svDotEndPosition;
    engine::Ref<engine::RectTransform> svDotTransform;
    int _s = 0;
    engine::Ref<engine::InputField> sInputField;
    int _v = 0;
    engine::Ref<engine::InputField> vInputField;
    int _r = 0;
    engine::Ref<engine::InputField> rInputField;
    int _g = 0;
    engine::Ref<engine::InputField> gInputField;
    int _b = 0;
    engine::Ref<engine::InputField> bInputField;
    bool _inChangeSlotFlag = false;   // the hue bar is held
    bool _inChangeColorFlag = false;  // the square is held
    engine::Color32 _ColorValue{0, 0, 0, 0};
    engine::Ref<engine::Image> ColorImage;
    std::shared_ptr<engine::Texture2D> colorTexture;
    std::shared_ptr<engine::Texture2D> slotTexture;
    engine::Ref<engine::Image> colorTextureImage;
    engine::Ref<engine::Image> slotTextureImage;

    int h() const { return _h; }
    int s() const { return _s; }
    int v() const { return _v; }
    int r() const { return _r; }
    int g() const { return _g; }
    int b() const { return _b; }
    // A new hue redraws the square and leaves the markers; the others move the markers.
    void SetH(int value);
    void SetS(int value);
    void SetV(int value);
    void SetR(int value);
    void SetG(int value);
    void SetB(int value);
    bool inChangeSlotFlag() const { return _inChangeSlotFlag; }
    bool inChangeColorFlag() const { return _inChangeColorFlag; }
    void SetInChangeSlotFlag(bool flag) { _inChangeSlotFlag = flag; }
    void SetInChangeColorFlag(bool flag) { _inChangeColorFlag = flag; }
    const engine::Color32& ColorValue() const { return _ColorValue; }
    void SetColorValueProperty(const engine::Color32& color);

    // Numbers typed into the fields (bound to their edit events).
    void SetH(engine::InputField* field) { SetH(GetIntValue(field, _h)); }
    void SetS(engine::InputField* field) { SetS(GetIntValue(field, _s)); }
    void SetV(engine::InputField* field) { SetV(GetIntValue(field, _v)); }
    void SetR(engine::InputField* field) { SetR(GetIntValue(field, _r)); }
    void SetG(engine::InputField* field) { SetG(GetIntValue(field, _g)); }
    void SetB(engine::InputField* field) { SetB(GetIntValue(field, _b)); }

    // Empty text reads 0; text that is no number gives `defaultValue`; the result is clamped to
    // 0..maxRgb. Without a field, `defaultValue` as it is.
    int GetIntValue(engine::InputField* field, int defaultValue) const;
    void SetIntValue(engine::InputField* field, int targetValue);
    engine::Color32 SetColorValue(engine::Color32 newColorValue, bool updateDotTransform,
                                  bool updateColorTextureFlag);
    void UpdateInputField();
    void GetColorTexture();
    void GetSlotTexture();
    void SetSlotTextureIndex(int index, const engine::Color32& color);
    void OnUpdateHueColorTransform();
    void OnUpdateColorTransform();
    static void CheckRectTransformPosition(engine::RectTransform* target,
                                           const engine::Vector3& targetWorldPosition,
                                           const engine::Vector3& beginLimit,
                                           const engine::Vector3& endLimit);

    // Hue in degrees, saturation and brightness 0..1. A grey has hue 0.
    std::array<float, 3> rgb2hsb(int rgbR, int rgbG, int rgbB) const;
    std::array<int, 3> hsb2rgb(float h, float s, float v) const;
    engine::Color32 HSB2Color32(float h, float s, float v) const;
    // Saturation and brightness in percent.
    engine::Color32 HSB2Color32(int h, int s, int v) const;
    engine::Color32 RGB2Color32(int rgbR, int rgbG, int rgbB) const;
    static std::shared_ptr<engine::Sprite> Texture2DefaultSprite(
        const std::shared_ptr<engine::Texture2D>& texture);

    // Reads the screen at the end of the frame and hands the pixel under the pointer on.
    engine::Routine GetPixelColor(std::function<void(engine::Color32)> callback);
    void PickColorResult(engine::Color32) {}

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ColorSlot>& t);
};
