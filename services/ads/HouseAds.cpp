/*
 * Forwards the house banner, interstitial and more-games calls to the promotion client, which is
 * looked up anew on each call. With no client, the readiness checks answer false and the show and
 * hide calls do nothing.
 */
#include "services/ads/HouseAds.h"

#include "engine/core/World.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/screen/PromotMoreGamesList.h"

namespace {

// Starts out with the standard displays, so Current() has an object to return before any call to
// Use().
struct HouseAdsSlot {
    explicit HouseAdsSlot(engine::World&) {}
    std::shared_ptr<HouseAds> displays = std::make_shared<HouseAds>();
};

PromotSystem::PromotSystemManagers* Promotion() {
    return PromotSystem::PromotSystemManagers::Instance();
}

}  // namespace

bool HouseAds::IsBannerReady() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    return promotion && promotion->IsPromotBannerReady();
}

bool HouseAds::IsBannerShowing() {
    return PromotSystem::PromotSystemManagers::IsInShowingBanner();
}

void HouseAds::ShowBanner() {
    if (PromotSystem::PromotSystemManagers* promotion = Promotion()) promotion->ShowBannerAd();
}

void HouseAds::HideBanner() {
    if (PromotSystem::PromotSystemManagers* promotion = Promotion()) promotion->HideBannerAd();
}

bool HouseAds::IsInterstitialReady() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    return promotion && promotion->IsPromotInterstitialReady();
}

bool HouseAds::IsFullScreenInterstitialReady() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    return promotion && promotion->IsPromotFullScreenInterstitialReady();
}

void HouseAds::ShowInterstitial() {
    if (PromotSystem::PromotSystemManagers* promotion = Promotion()) promotion->ShowInterstitialAds();
}

void HouseAds::ShowFullScreenInterstitial() {
    if (PromotSystem::PromotSystemManagers* promotion = Promotion()) promotion->ShowFullScreenInterstitialAds();
}

// Asked every frame by the more-games buttons: the live list only, none is made for the question.
bool HouseAds::IsMoreGamesListReady() {
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Existing();
    return list && list->readyToShow();
}

void HouseAds::ShowMoreGamesListNow() {
    if (PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Instance())
        list->ShowAndCheckRightNow(nullptr, nullptr);
}

void HouseAds::ShowMoreGamesList(std::function<void()> onFail) {
    // Without a list the fallback runs right away, so the caller still gets its answer. It is
    // tested first because calling an empty std::function throws.
    PromotSystem::PromotMoreGamesList* list = PromotSystem::PromotMoreGamesList::Instance();
    if (list)
        list->ShowAndCheck(nullptr, std::move(onFail), false);
    else if (onFail)
        onFail();
}

void HouseAds::OpenMoreGamesWindow() {
    if (PromotSystem::PromotSystemManagers* promotion = Promotion()) promotion->OpenPromotMoreGames(false);
}

// A reference to the client's own record: writing to it changes the placement for every user of
// that record.
PromotBannerShowOptions& HouseAds::SharedBannerOptions() {
    return PromotSystem::PromotSystemManagers::preBannerShowOptions;
}

// Fetch this anew for each use; a kept reference can dangle once Use() replaces the displays.
HouseAds& HouseAds::Current() {
    return *engine::World::Current().GetSystem<HouseAdsSlot>().displays;
}

void HouseAds::Use(std::shared_ptr<HouseAds> displays) {
    // Null brings back the standard displays, so the pointer that Current() dereferences is not
    // left empty.
    engine::World::Current().GetSystem<HouseAdsSlot>().displays =
        displays ? std::move(displays) : std::make_shared<HouseAds>();
}
