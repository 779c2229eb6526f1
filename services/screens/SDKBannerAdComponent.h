#pragma once
// A screen's banner request: the network banner with the screen's placement while the screen is
// up, optionally the house banner in its place. Closing hides the banner, or destroys it and
// loads a new one hidden.
#include "services/SDKComponent.h"
#include "services/ads/BannerShowOptions.h"

class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

    BannerShowOptions ShowOption{AdBannerPosition::TOP, PromotBannerType::SmartBanner};
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;

    // Set by the first banner load of any banner component in this run.
    static bool hasInitNetworkBanner();
    static void setHasInitNetworkBanner(bool value);
    static const char* OptionName(PromotBannerOption option);

    void Start() override;
    void OnDisable() override;

    void LoadBannerAd();
    void CloseBanner();
    void FreashData() override;

    static void Describe(engine::TypeBuilder<SDKBannerAdComponent>& t);
};
