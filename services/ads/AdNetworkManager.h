#pragma once
// The game's only user of the ad network: interstitials, rewarded videos and one banner with a
// requested position and size, hidden while any object of its lock list is alive. It turns the
// network's events into its own actions (the one pending reward callback among them) and passes
// pause notifications on. Made once per run by the services façade, kept across scene loads.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/ads/LocalAdNetwork.h"
#include "services/ads/BannerShowOptions.h"
#include "services/ads/FetchBackoff.h"

class AdNetworkManager : public engine::Script {
public:
    // Template settings. The key is handed to the network and never written to a log.
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    // How the network on this machine behaves (see kits::LocalAdNetworkSettings).
    float networkFillRate = 1.0f;
    float networkLoadDelay = 0.5f;
    float networkShowSeconds = 5.0f;
    bool networkGrantReward = true;
    int networkFailNextLoads = 0;
    bool networkDuplicateEvents = false;
    bool networkReorderEvents = false;

    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    // Receives every trace line (the ad test panel listens).
    std::function<void(const std::string&)> additionLogInfo;

    static AdNetworkManager* Instance();
    static constexpr std::string_view GetTargetName() { return "AdNetworkManager"; }

    static bool IsRewardAdReady();
    static bool IsInterstitialAdReady();
    static bool IsBannerAdReady(const BannerShowOptions& options);
    static bool IsBannerAdReady();
    static bool IsWantShowShowBanner();
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool HasLockByItems();
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static const BannerShowOptions& preBannerShowOptions();
    static AdBannerPosition preBannerPosition() { return preBannerShowOptions().Position; }
    static PromotBannerType preBannerSize() { return preBannerShowOptions().Size; }
    static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(BannerShowOptions& target, const BannerShowOptions& value) { target = value; }
    static std::string GetOptionsInfo(const BannerShowOptions& options);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd();
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();
    void validateIntegration();
    void Append(std::string_view text);

    // One network report, as the event receiver hands it over on the main thread.
    void OnAdEvent(const kits::AdEvent& event);

    static void Describe(engine::TypeBuilder<AdNetworkManager>& t);

private:
    void InitAdNetwork();
    void OnLoadFailed(FetchBackoff& backoff);
    static std::string ErrorForm(const kits::AdEvent& event);
    static inline engine::Ref<AdNetworkManager> instance;
    FetchBackoff bannerBackoff_;
    FetchBackoff interstitialBackoff_;
};
