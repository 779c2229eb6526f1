#pragma once
// Where a network banner goes and how big it is; the size kind is shared with the house banner,
// whose own placement record follows.
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace engine {
class TypeRegistry;
}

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

    static void Describe(engine::TypeBuilder<BannerShowOptions>& t);
};

// The house banner's placement.
enum class PromotBannerPosition { Top = 0, Botton = 1 };

struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;
    friend bool operator==(const PromotBannerShowOptions&, const PromotBannerShowOptions&) = default;
};

const char* AdBannerPositionName(AdBannerPosition position);
const char* PromotBannerTypeName(PromotBannerType size);
void RegisterBannerOptionTypes(engine::TypeRegistry& registry);
