#pragma once
// The house banner: a view whose main card is sized from a preset of the screen's orientation
// and sits centred at the top or the bottom of the area that holds it.
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "services/ads/BannerShowOptions.h"
#include "services/promotion/views/PromotItem.h"

namespace engine {
class CanvasScaler;
}

namespace PromotSystem {

const char* EnumName(PromotBannerPosition position);

class PromotBanner : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotBanner";

    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;
        float heightPreset = 100.0f;

        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                           PromotBannerType type);
        engine::Vector2 GetBannerSize(float canvasWidth) const;
        static void Describe(engine::TypeBuilder<PromotBannerSizePreset>& t);
    };

    PromotBannerType nowType = PromotBannerType::Banner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;

    static PromotBanner* Load(engine::Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();
    engine::CanvasScaler* canvasScaler();

    static void Describe(engine::TypeBuilder<PromotBanner>& t);

private:
    engine::Ref<engine::CanvasScaler> scaler_;
    bool scalerSearched_ = false;
};

}  // namespace PromotSystem
