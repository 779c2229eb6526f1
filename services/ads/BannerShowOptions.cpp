#include "services/ads/BannerShowOptions.h"

const char* AdBannerPositionName(AdBannerPosition position) {
    return position == AdBannerPosition::BOTTOM ? "BOTTOM" : "TOP";
}
const char* PromotBannerTypeName(PromotBannerType size) {
    return size == PromotBannerType::Banner ? "Banner" : "SmartBanner";
}
