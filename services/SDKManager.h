#pragma once
// The one object through which the game reaches its services: interstitial choice, rewarded-video
// routing to the one component that asked, the stored ad switches and the rate-me flag. It is
// made on first use, kept across scene loads, and brings the analytics start-up object up with it.
// Ads go through the ad-network wrapper; it decides which kind of interstitial to show.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/resources/Sprite.h"
#include "services/SDKComponent.h"
#include "services/ads/BannerShowOptions.h"
#include "services/info/AppInfos.h"
#include "services/info/PublisherInfos.h"

class SDKBannerAdComponent;

// Which more-games view a link opens: the promotion client's window, or the launch list panel.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

class SDKManager : public engine::Script {
public:
    enum class InterstitialAdsType {
        InterstitialHouseAd = 0,
        InterstitialAd = 1,
        FullScreenInterstitialHouseAd = 2
    };

    static constexpr std::string_view kBannerSwitchKey = "IsOstrandSDKBannerOpen";
    static constexpr std::string_view kInterstitialSwitchKey = "IsOstrandSDKInterstitialOpen";
    static constexpr std::string_view kRatemeDisabledKey = "ratemeDisabled";

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isNetworkBannerOpen = true;
    bool isNetworkInterstitialOpen = true;
    // The links' data; components on the façade's object (added when its template has none).
    engine::Ref<AppInfos> appInfos;
    engine::Ref<PublisherInfos> publisherInfos;
    // Receives the next finished rewarded video; replaced by every WatchRewardAd.
    engine::Ref<SDKComponent> rewardResultMessTarget;
    // The object of the last banner component that asked for the house banner in place of the
    // network banner; the banner arbitration follows it.
    engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;

    // The façade: one found in the scenes, else (only once per run) made from the resource
    // template "SDKManager" or on a new object. Null only when a made one has been destroyed since.
    static SDKManager* Instance();
    // The façade when one is up; never makes one (for screens closing down).
    static SDKManager* Existing() { return instance.get(); }
    // The maker's more-games list can be shown now (never, until the promotion client has one).
    static bool IsMoreGamesListReady();

    void Awake() override;
    void Update() override;

    bool IsRewardAdReady() const;
    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;

    void WatchRewardAd(SDKComponent* target);
    // The ad network's reward report lands here.
    void WatchRewardAdComplete();

    // Offers one full-screen ad: the network interstitial, the more-games list, the house
    // interstitials, then a rewarded video standing in for an interstitial; counts each kind shown
    // under the menu name when one is given.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                    std::string_view menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    // The kind to show in place of `sourceAdType`: an unavailable kind gives way to an available
    // one, and the two house kinds are mixed about half and half.
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
    // The draw of DetectTargetAdType, an integer 0..99; a uniform random one unless set (tests).
    static void UseRandomSource(std::function<int()> draw);

    bool IsBannerAdReady() const;
    bool IsBannerAdReady(const BannerShowOptions& options) const;
    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    // Locking also hides the house banner, so a locking panel is never covered by either.
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    // One screen at a time may prefer the house banner over the network banner.
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
    // Each frame: lets the house banner fill the network banner's place while the network banner
    // loads, or stand in for it while a forcing screen is up and the house banner is ready.
    static void CheckPromotBannerState(engine::GameObject* forcingObject);
    // Copies the network banner's placement into the house banner's; true when nothing changed.
    static bool CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                   PromotBannerShowOptions& houseOptions);

    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    // No house interstitial picture is ever preloaded here: false, both left as they are.
    static bool GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>& sprite, std::string& link);
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);
    void OpenGameList(MoreGameDialogType dialogType);

    // The refresh hook on every SDKComponent of the loaded scenes.
    void FreashSDKComponents();

    void GoToPublisherPage();
    void OpenTwitter();
    void OpenFacebook();
    void ShowGameRatePage();
    std::string GetGameMarketUrl();

    bool IsRatemeDisabled() const;
    void SetRatemeDisabled(bool disabled);
    void ResetRateme();

    static void Describe(engine::TypeBuilder<SDKManager>& t);

private:
    static std::string GameTimeText();
    static inline engine::Ref<SDKManager> instance;
};
