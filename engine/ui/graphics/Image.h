#pragma once
// A sprite (or a plain colour block without one) drawn in the rect. Filled images draw only the
// fillAmount part of the sprite, in the chosen direction.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    // Shown in place of `sprite` while set (widget sprite swaps).
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Which edge or corner the fill starts from (0: left / bottom / bottom-left ... per method).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Above 0, a point only hits where the sprite's alpha reaches this threshold.
    float alphaHitTestMinimumThreshold = 0.0f;

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Pixels per unit of the sprite relative to the canvas's reference (1 for a 100 ppu sprite).
    float pixelsPerUnit() const;
    // Rect size = the sprite's pixel size at the canvas reference; anchors collapse to anchorMin.
    void SetNativeSize() override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

    static void Describe(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
