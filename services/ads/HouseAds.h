#pragma once
// The cross-promotion client's displays as the services façade uses them: the house banner that
// shares the network banner's place, the two house interstitials, the launch more-games list and
// the more-games window. The standard one is the promotion client's own; tests put theirs here.
#include <functional>
#include <memory>

#include "services/ads/BannerShowOptions.h"

class HouseAds {
public:
    virtual ~HouseAds() = default;

    virtual bool IsBannerReady();
    virtual bool IsBannerShowing();
    // Shows the house banner with SharedBannerOptions().
    virtual void ShowBanner();
    virtual void HideBanner();

    virtual bool IsInterstitialReady();
    virtual bool IsFullScreenInterstitialReady();
    // Each shows only when ready.
    virtual void ShowInterstitial();
    virtual void ShowFullScreenInterstitial();

    virtual bool IsMoreGamesListReady();
    // Shows the list at once, with nothing to run after it.
    virtual void ShowMoreGamesListNow();
    // Shows the list once it is ready, or runs `onFail` when it does not become ready in time.
    virtual void ShowMoreGamesList(std::function<void()> onFail);
    virtual void OpenMoreGamesWindow();

    // The house banner's placement, which the banner arbitration copies the network banner's into.
    static PromotBannerShowOptions& SharedBannerOptions();

    // The displays of this run (per world): the ones set, else the promotion client's.
    static HouseAds& Current();
    static void Use(std::shared_ptr<HouseAds> displays);
};
