/*
 * Sizes an image from its sprite, both for layout and for SetNativeSize, and decides whether a
 * point hits a visible enough part of it. Both sizes divide the sprite's pixels by pixelsPerUnit,
 * which depends on the canvas found by the base class. The hit test goes from screen point to rect
 * to sprite to texture and compares the alpha there.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A 200 ppu sprite on a reference of 100 gives 2, so 64 sprite pixels become 32 units.
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    float ppu = pixelsPerUnit();
    if (!(ppu > 0.0f)) return;
    // With both anchors at one point, the size delta is the whole size of the rect.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(sprite->rect.width / ppu, sprite->rect.height / ppu));
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite || !sprite->texture) return true;
    // Alpha ends at 1, so no pixel could reach such a threshold.
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, local)) return false;
    // Simple mapping: the sprite stretched over the whole rect.
    Vector2 uv = Rect::PointToNormalized(rt->rect(), local);
    const Rect& r = sprite->rect;
    const Texture2D& tex = *sprite->texture;
    if (tex.width <= 0 || tex.height <= 0) return true;
    // The sprite may be one part of a larger texture: at x 64, width 32 and texture width 128, the
    // middle (0.5) reads u = 80 / 128 = 0.625.
    float u = (r.x + uv.x * r.width) / tex.width;
    float v = (r.y + uv.y * r.height) / tex.height;
    return tex.GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}

float Image::MinSize(int) const { return 0.0f; }

float Image::PreferredSize(int axis) const {
    if (!sprite) return 0.0f;
    float ppu = pixelsPerUnit();
    // A ratio that is not positive counts as 1 here, where SetNativeSize leaves the rect alone.
    return (axis == 0 ? sprite->rect.width : sprite->rect.height) / (ppu > 0.0f ? ppu : 1.0f);
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite);
    // "type" names the component in a template, so templates set the image kind as "imageType".
    t.Field("type", &Image::type);
    t.Field("imageType", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    // Goes through the setter, so values written by name are clamped as well.
    t.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
    t.Field("fillCenter", &Image::fillCenter);
    t.Field("preserveAspect", &Image::preserveAspect);
    t.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

}  // namespace engine
