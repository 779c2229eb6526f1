/*
 * Gives the banner enums their names for trace lines and registers them, with the options record,
 * for reflection. Each name function tests a single value, so anything but BOTTOM reads as TOP.
 */
#include "services/ads/BannerShowOptions.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"

const char* AdBannerPositionName(AdBannerPosition position) {
    return position == AdBannerPosition::BOTTOM ? "BOTTOM" : "TOP";
}
const char* PromotBannerTypeName(PromotBannerType size) {
    return size == PromotBannerType::Banner ? "Banner" : "SmartBanner";
}

void BannerShowOptions::Describe(engine::TypeBuilder<BannerShowOptions>& t) {
    t.Field("Position", &BannerShowOptions::Position);
    t.Field("Size", &BannerShowOptions::Size);
}

void RegisterBannerOptionTypes(engine::TypeRegistry& registry) {
    // The spellings match the name functions above, so traces and registered names agree.
    engine::RegisterEnum<AdBannerPosition>({{"TOP", AdBannerPosition::TOP}, {"BOTTOM", AdBannerPosition::BOTTOM}});
    engine::RegisterEnum<PromotBannerType>(
        {{"SmartBanner", PromotBannerType::SmartBanner}, {"Banner", PromotBannerType::Banner}});
    registry.Register<BannerShowOptions>();
}
