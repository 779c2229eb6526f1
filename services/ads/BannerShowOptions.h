#pragma once
// Where a network banner goes and how big it is; the size kind is shared with the house banner.
#include <string>

enum class AdBannerPosition { TOP = 1, BOTTOM = 2 };
enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

struct BannerShowOptions {
    AdBannerPosition Position = AdBannerPosition::TOP;
    PromotBannerType Size = PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(AdBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}

    // True for the standard size, false for the smart one (the network's two size kinds).
    bool IsStandardSize() const { return Size == PromotBannerType::Banner; }
    friend bool operator==(const BannerShowOptions&, const BannerShowOptions&) = default;
};

const char* AdBannerPositionName(AdBannerPosition position);
const char* PromotBannerTypeName(PromotBannerType size);
