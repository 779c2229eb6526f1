/*
 * Picks the size preset for the screen's orientation and the banner type, turns it into a size and
 * sets the main card against the top or bottom edge. Load displays the banner, SetToTargetLayout
 * stores the type and position, and FreshLayout works from those stored values, so it can be run
 * again by itself. Promotion data comes from PromotSystemManagers, and a missing instance counts
 * as not ready.
 */
#include "services/promotion/views/PromotBanner.h"

#include <cmath>
#include <string>

#include "core/helpers/FloatText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/screen/PromotCanvasOrientation.h"

namespace PromotSystem {

const char* EnumName(PromotBannerPosition position) {
    return position == PromotBannerPosition::Botton ? "Botton" : "Top";
}

const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
    // The first entry of a type wins over later duplicates. The result points into the list, so it
    // must not be kept across a change to that list.
    for (const PromotBannerSizePreset& preset : list)
        if (preset.type == type) return &preset;
    return nullptr;
}

engine::Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    // Only the width follows the canvas: a ratio of 0.6 on a width of 1136 gives 681.6, cut to
    // 681, while the height is taken as it stands.
    return {std::trunc(lengthRation * canvasWidth), heightPreset};
}

bool PromotBanner::IsPromotInfoReady() {
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    return m && m->IsPromotBannerReady();
}

PromotGame PromotBanner::GetPromotInfo(const PromotGame& cullItem) {
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    return m ? m->GetPromotBannerInfo(true, cullItem) : nullptr;
}

PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& item, PromotBannerType type,
                                 PromotBannerPosition position) {
    PromotBanner* banner = Display(item);
    if (banner) banner->SetToTargetLayout(type, position);
    return banner;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

engine::CanvasScaler* PromotBanner::canvasScaler() {
    if (!scalerSearched_) {
        // Set before the walk, so a search that finds nothing is not repeated either. The first
        // call should therefore come once the banner sits under its canvas.
        scalerSearched_ = true;
        // Starts at the banner itself and climbs, so the nearest scaler wins.
        for (engine::Transform* t = transform(); t && !scaler_; t = t->parent())
            scaler_ = t->gameObject()->GetComponent<engine::CanvasScaler>();
    }
    return scaler_.get();
}

void PromotBanner::FreshLayout() {
    // Only LandscapeLeft selects the landscape list; any other value falls to the portrait one.
    const bool landscape = PromotCanvasOrientation::screenOrientation() == engine::ScreenOrientation::LandscapeLeft;
    const PromotBannerSizePreset* preset =
        PromotBannerSizePreset::GetSizePreset(landscape ? bannerSizeLandscapePreset : bannerSizePortraitPreset, nowType);
    PromotDebug::Log(std::string("Type ") + PromotBannerTypeName(nowType) + ", Position " + EnumName(nowPosition));
    if (!preset) {
        PromotDebug::Log(std::string("Not Such Type Banner:") + PromotBannerTypeName(nowType));
        // The card keeps its earlier size and place, although nowType already holds the new type.
        return;
    }
    engine::CanvasScaler* scaler = canvasScaler();
    // Without a scaler the reference width is 0, which makes the banner's width 0 as well.
    const float referenceWidth = scaler ? scaler->referenceResolution.x : 0.0f;
    const engine::Vector2 size = preset->GetBannerSize(referenceWidth);
    engine::RectTransform* rect = detailItem ? detailItem->rectTransform() : nullptr;
    if (!rect) return;
    // The offset of half a height further down counts from the card's centre, so it relies on this
    // pivot.
    rect->SetPivot({0.5f, 0.5f});
    PromotDebug::Log(gameObject()->name + " -> banner size :(" + FloatText::Format(size.x) + ", " +
                     FloatText::Format(size.y) + ")");
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    const bool bottom = nowPosition == PromotBannerPosition::Botton;
    // Both anchors get this one point, so the card does not stretch with its parent.
    const engine::Vector2 anchor{0.5f, bottom ? 0.0f : 1.0f};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // Moves the centre inward by half the height, so the card's edge meets the area's edge: a
    // height of 100 gives 50 at the bottom and -50 at the top.
    rect->SetAnchoredPosition({0.0f, bottom ? size.y / 2.0f : -size.y / 2.0f});
}

void PromotBanner::PromotBannerSizePreset::Describe(engine::TypeBuilder<PromotBannerSizePreset>& t) {
    t.Field("type", &PromotBannerSizePreset::type);
    t.Field("lengthRation", &PromotBannerSizePreset::lengthRation);
    t.Field("heightPreset", &PromotBannerSizePreset::heightPreset);
}

void PromotBanner::Describe(engine::TypeBuilder<PromotBanner>& t) {
    t.Base<PromotItem>();
    t.Field("nowType", &PromotBanner::nowType);
    t.Field("nowPosition", &PromotBanner::nowPosition);
    t.Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset);
    t.Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset);
}

}  // namespace PromotSystem
