#pragma once
// Sizes the video picture (or a sprite picture) inside an area by one of six fitting rules, from
// the current source's pixel size, every frame.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class Texture2D;
}  // namespace engine
namespace kits {
class VideoPlayer;
}

namespace PromotSystem {

class PromotVideoAspectAdjust : public engine::Script {
public:
    enum class AspectAdjustType {
        NoScaling = 0,
        FitVertically = 1,
        FitHorizontally = 2,
        FitInside = 3,
        FitOutside = 4,
        FitBetweenInsideAndOutSide = 5
    };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    engine::Ref<engine::RectTransform> limitAreaRect;
    engine::Vector2 limitAreaSize{96.0f, 96.0f};
    engine::Vector2 videoSourceSize{100.0f, 100.0f};
    engine::Vector3 sizeScale{1.0f, 1.0f, 1.0f};
    engine::Vector2 targetSize{100.0f, 100.0f};
    engine::Ref<kits::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::Image> spriteImage;

    void Update() override { FreshImageSize(); }
    void FreshImageSize();
    engine::RectTransform* adjustTargetRect();
    engine::Texture2D* sourceTexture() const;
    // Keeps `rect` when it is the item's own rectangle, else takes the item's.
    static engine::RectTransform* CheckAndGetRectTransform(engine::Ref<engine::RectTransform>& rect,
                                                           engine::Component* item);
    // What the editor's reset fills in: the own rectangle as the area, the first child's pictures.
    void Reset();

    static void Describe(engine::TypeBuilder<PromotVideoAspectAdjust>& t);

private:
    engine::Ref<engine::RectTransform> target_;
};

}  // namespace PromotSystem
