#pragma once
// The cross-promotion client's displays as the services façade uses them: the house banner that
// shares the network banner's place, the two house interstitials and the launch more-games list.
// The promotion client's displays take this place; until they do, the stand-in asks the client
// for interstitial readiness and has no banner and no list (never ready), so nothing waits for a
// house ad that cannot show. Tests put their own here.
#include <memory>

#include "services/ads/BannerShowOptions.h"

class HouseAds {
public:
    virtual ~HouseAds() = default;

    virtual bool IsBannerReady() { return false; }
    virtual bool IsBannerShowing() { return false; }
    // Shows the house banner with SharedBannerOptions().
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    virtual bool IsInterstitialReady();
    virtual bool IsFullScreenInterstitialReady();
    // Each shows only when ready.
    virtual void ShowInterstitial() {}
    virtual void ShowFullScreenInterstitial() {}

    virtual bool IsMoreGamesListReady() { return false; }
    // Shows the list at once, with nothing to run after it.
    virtual void ShowMoreGamesListNow() {}

    // The placement of the next ShowBanner; the banner arbitration copies the network banner's in.
    PromotBannerShowOptions& SharedBannerOptions() { return bannerOptions_; }

    // The displays of this run (per world): the ones set, else the stand-in.
    static HouseAds& Current();
    static void Use(std::shared_ptr<HouseAds> displays);

private:
    PromotBannerShowOptions bannerOptions_;
};
