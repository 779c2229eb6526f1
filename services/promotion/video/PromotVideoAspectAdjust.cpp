/*
 * Measures the area and the source picture, derives one scale factor for each axis, lets the
 * chosen rule pick between them and writes the rounded size to the picture's rectangle. The
 * measured sizes live in fields, so when the area or the source is missing the last known size is
 * used again.
 */
#include "services/promotion/video/PromotVideoAspectAdjust.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "kits/video/VideoPlayer.h"

namespace PromotSystem {

using Axis = engine::RectTransform::Axis;

// The first reference that is set decides. A video player without a texture yet gives null here,
// and the images below it are not asked.
engine::Texture2D* PromotVideoAspectAdjust::sourceTexture() const {
    if (videoPlayer) return videoPlayer->texture().get();
    if (videoImage) return videoImage->texture.get();
    if (spriteImage && spriteImage->sprite) return spriteImage->sprite->texture.get();
    return nullptr;
}

engine::RectTransform* PromotVideoAspectAdjust::CheckAndGetRectTransform(engine::Ref<engine::RectTransform>& rect,
                                                                         engine::Component* item) {
    if (!item) return nullptr;
    // The stored rectangle serves as long as it belongs to the item's object, so the cast runs
    // again only after the picture has changed.
    if (rect && rect->gameObject() == item->gameObject()) return rect.get();
    rect = dynamic_cast<engine::RectTransform*>(item->transform());
    return rect.get();
}

engine::RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
    if (videoImage) return CheckAndGetRectTransform(target_, videoImage.get());
    if (spriteImage) return CheckAndGetRectTransform(target_, spriteImage.get());
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (limitAreaRect) limitAreaSize = limitAreaRect->rect().size();
    if (const engine::Texture2D* source = sourceTexture())
        videoSourceSize = {static_cast<float>(source->width), static_cast<float>(source->height)};
    // A source without pixels yet keeps the scale at 1 rather than dividing by zero.
    const float sx = videoSourceSize.x > 0 ? limitAreaSize.x / videoSourceSize.x : 1.0f;
    // A source of 200 by 100 in an area of 100 by 100 gives sx 0.5 and sy 1; the cases below use
    // these numbers.
    const float sy = videoSourceSize.y > 0 ? limitAreaSize.y / videoSourceSize.y : 1.0f;
    sizeScale = {sx, sy, 1.0f};
    // Each axis takes its own factor, so the picture is stretched to the area: 100 by 100 in the
    // example.
    if (adjustType == AspectAdjustType::NoScaling) {
        targetSize = {std::ceil(videoSourceSize.x * sx), std::ceil(videoSourceSize.y * sy)};
    } else {
        float s;
        switch (adjustType) {
            case AspectAdjustType::FitVertically:
                s = sy;
                break;
            case AspectAdjustType::FitHorizontally:
                s = sx;
                break;
            case AspectAdjustType::FitInside:
                // The smaller factor keeps the whole picture inside the area: 0.5 gives 100 by 50.
                s = std::min(sx, sy);
                break;
            case AspectAdjustType::FitOutside:
                // The larger factor covers the area and lets the picture overhang: 1 gives 200 by
                // 100.
                s = std::max(sx, sy);
                break;
            default:
                // The mean lies between those two: 0.75 gives 150 by 75.
                s = (sx + sy) / 2.0f;
                break;
        }
        sizeScale.z = s;
        targetSize = {std::ceil(videoSourceSize.x * s), std::ceil(videoSourceSize.y * s)};
    }
    if (engine::RectTransform* rect = adjustTargetRect()) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, targetSize.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, targetSize.y);
    }
}

void PromotVideoAspectAdjust::Reset() {
    limitAreaRect = dynamic_cast<engine::RectTransform*>(transform());
    // Without children the picture references stay as they were; only the area has been set.
    if (transform()->children().empty()) return;
    engine::GameObject* first = transform()->children().front()->gameObject();
    videoImage = first->GetComponent<engine::RawImage>();
    spriteImage = first->GetComponent<engine::Image>();
}

void PromotVideoAspectAdjust::Describe(engine::TypeBuilder<PromotVideoAspectAdjust>& t) {
    t.Base<engine::Script>();
    t.Field("adjustType", &PromotVideoAspectAdjust::adjustType);
    t.Field("limitAreaRect", &PromotVideoAspectAdjust::limitAreaRect);
    t.Field("videoPlayer", &PromotVideoAspectAdjust::videoPlayer);
    t.Field("videoImage", &PromotVideoAspectAdjust::videoImage);
    t.Field("spriteImage", &PromotVideoAspectAdjust::spriteImage);
}

}  // namespace PromotSystem
