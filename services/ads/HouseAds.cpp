#include "services/ads/HouseAds.h"

#include "engine/core/World.h"
#include "services/promotion/PromotSystemManagers.h"

namespace {

struct HouseAdsSlot {
    explicit HouseAdsSlot(engine::World&) {}
    std::shared_ptr<HouseAds> displays = std::make_shared<HouseAds>();
};

}  // namespace

bool HouseAds::IsInterstitialReady() {
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    return promotion && promotion->IsPromotInterstitialReady();
}

bool HouseAds::IsFullScreenInterstitialReady() {
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    return promotion && promotion->IsPromotFullScreenInterstitialReady();
}

HouseAds& HouseAds::Current() {
    return *engine::World::Current().GetSystem<HouseAdsSlot>().displays;
}

void HouseAds::Use(std::shared_ptr<HouseAds> displays) {
    engine::World::Current().GetSystem<HouseAdsSlot>().displays =
        displays ? std::move(displays) : std::make_shared<HouseAds>();
}
