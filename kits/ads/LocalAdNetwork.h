#pragma once
// The ad network the game talks to on this machine: it "loads" interstitials, rewarded videos and
// one banner after a configurable delay with a configurable fill rate, "shows" a full-screen ad as
// a countdown the player can close, and reports everything as queued events that the caller
// delivers on the main thread with Update(). The settings let tests and the settings file try the
// awkward cases a real network produces: no fill, forced failures, no reward, and events that
// arrive twice or out of order.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace kits {

enum class AdEventKind {
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    InterstitialReady,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClosed,
    InterstitialRewarded,
    RewardedVideoRewarded,
    RewardedVideoShowFailed,
    RewardedVideoClicked,
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoStarted,
    RewardedVideoEnded,
};
std::string_view AdEventKindName(AdEventKind kind);

struct AdEvent {
    AdEventKind kind = AdEventKind::BannerLoaded;
    int errorCode = 0;
    std::string errorDescription;
    int rewardAmount = 0;
    std::string rewardName;
    bool available = false;  // for the availability change
};

enum class AdBannerSize { Smart, Standard };
enum class AdBannerSlot { Top = 1, Bottom = 2 };

struct LocalAdNetworkSettings {
    double fillRate = 1.0;          // chance that a load finds an ad
    float loadDelaySeconds = 0.5f;  // real time from a load request to its report
    int failNextLoads = 0;          // that many next loads fail whatever the fill rate
    float showSeconds = 5.0f;       // the countdown of a full-screen ad before it closes itself
    bool grantReward = true;        // a rewarded video watched to the end pays
    bool duplicateEvents = false;   // every event is delivered twice
    bool reorderEvents = false;     // each batch of events is delivered newest first
    int rewardAmount = 1;
    std::string rewardName = "Reward";
    std::uint32_t seed = 1;
};

// What is on screen now, for the full-screen ad panel and the tests.
enum class AdShowing { None, Interstitial, RewardedVideo };

class LocalAdNetwork {
public:
    // The one network of the process.
    static LocalAdNetwork& Get();

    // Back to a fresh, uninitialised network with these settings (tests, and the settings file).
    void Reset(const LocalAdNetworkSettings& settings = {});
    void Configure(const LocalAdNetworkSettings& settings);
    const LocalAdNetworkSettings& settings() const { return settings_; }

    void SetListener(std::function<void(const AdEvent&)> listener);
    // Starts loading a rewarded video at once. The key names the game to a real network; this one
    // serves every game alike.
    bool Init(std::string_view appKey);
    bool inited() const { return inited_; }

    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    bool IsInterstitialReady() const { return interstitialReady_; }
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowRewardedVideo();

    void LoadBanner(AdBannerSize size, AdBannerSlot slot);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerVisible() const { return bannerLoaded_ && bannerShown_; }
    AdBannerSlot bannerSlot() const { return bannerSlot_; }

    void OnApplicationPause(bool paused);
    bool paused() const { return paused_; }

    // Advances loads and the countdown by real seconds (not while paused) and delivers the queued
    // events to the listener. Call it on the main thread once a frame.
    void Update(float realSeconds);

    AdShowing showing() const { return showing_; }
    float countdown() const { return countdown_; }
    // The player closes the full-screen ad: before the countdown ends a rewarded video pays nothing.
    void Close();

    int loadRequests() const { return loadRequests_; }
    int displayCalls() const { return displayCalls_; }

private:
    struct PendingLoad {
        enum class What { Interstitial, Rewarded, Banner } what;
        float remaining;
        std::uint64_t bannerGeneration;
    };
    void Queue(AdEvent event);
    void Queue(AdEventKind kind);
    void QueueError(AdEventKind kind, int code, std::string description);
    bool LoadSucceeds();
    void FinishLoad(const PendingLoad& load);
    void FinishShow(bool watchedToEnd);
    void SetRewardedAvailable(bool available);

    LocalAdNetworkSettings settings_;
    std::function<void(const AdEvent&)> listener_;
    std::mt19937 random_{1};
    std::deque<AdEvent> events_;
    std::deque<PendingLoad> loads_;
    bool inited_ = false;
    bool paused_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = true;
    AdBannerSlot bannerSlot_ = AdBannerSlot::Top;
    std::uint64_t bannerGeneration_ = 0;
    AdShowing showing_ = AdShowing::None;
    float countdown_ = 0.0f;
    int loadRequests_ = 0;
    int displayCalls_ = 0;
};

}  // namespace kits
