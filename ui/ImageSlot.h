#pragma once
// A gauge that follows a value between 0 and a maximum: fill images, sliding markers, a colour
// blend, a rotating pointer and a text readout, with a warning zone and tweens that play while
// the shown fraction rises or falls. The shown fraction follows the wanted one on game time.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UITween;

class ImageSlot : public engine::Script {
public:
    std::string head;          // before the current value
    std::string middle = "/";  // between current value and target
    std::string trail = "t";   // after the last number
    bool onlyShowPercent = false;  // wins over the two below
    bool onlyShowTotal = false;
    bool onlyShowCurrent = false;
    engine::Ref<engine::Text> text;
    std::string strFormat = "f0";
    float maxSlot = 0.0f;
    float targetSlot = 0.0f;
    float currentSlot = 0.0f;
    engine::Ref<engine::Image> currentImage;        // fill = shown fraction
    engine::Ref<engine::Image> currentTargetImage;  // fill = wanted fraction
    engine::Ref<engine::Image> targetMaxImage;      // fill = target / maximum
    engine::Ref<engine::Image> colorChangeImage;
    engine::Color normalColor = engine::Color::clear();
    engine::Color warningColor = engine::Color::clear();
    float targetPercent = 0.0f;    // wanted fraction, 0..1
    float currentPercent = -1.0f;  // shown fraction, moving towards targetPercent
    engine::Ref<engine::Image> targetPoleImage;
    engine::Ref<engine::Image> currentPoleImage;
    engine::Vector3 targetPoleStartLocalPosition;
    engine::Vector3 targetPoleEndLocalPosition;
    engine::Ref<engine::Transform> rotationPointer;
    engine::Vector3 targetRotationPointerStartRotation;
    engine::Vector3 targetRotationPointerEndRotation;
    engine::Ref<engine::Image> warningImage;  // scale 1 inside the warning zone, 0 outside
    float warningTimeLeft = 2.0f;             // game time inside the zone before warningTween plays
    engine::Ref<UITween> warningTween;        // played once in the gauge's life
    engine::Vector2 warningFillValue;         // the zone, x to y inclusive, in fractions
    float maxDelataSpeed = 100.0f;            // fractions per second
    std::vector<engine::Ref<UITween>> upFillTweening;
    std::vector<engine::Ref<UITween>> downFillTweening;

    void Init(float max, float target);
    void FreshInfo(float currentValue, bool refreshImmediately);
    // On: Show() every tween of the list not running; off: SetHide() every one running.
    static void ToggleFillTweening(const std::vector<engine::Ref<UITween>>& targetTweenArray, bool tweenFlag);

    void Update() override;

    static void Describe(engine::TypeBuilder<ImageSlot>& t);

private:
    // value / maxSlot clamped to 0..1; 0 for a maximum of 0, so the gauge shows empty.
    float Fraction(float value);
    void UpdateWarning();
    void RefreshShown();
    std::string Readout() const;

    bool warnedZeroMax_ = false;
};
