/*
 * Simulates an ad network as a small state machine driven by Update(). Requests put entries with a
 * remaining time into loads_, and showing an ad starts countdown_; Update() runs both down and
 * hands finished work to FinishLoad() and FinishShow(). Those change the state flags and queue
 * events, which reach the listener at the end of the same Update(). Requests and Close() never
 * call the listener themselves: what they queue waits for the next Update(). There is no locking,
 * so all calls belong on one thread.
 */
#include "kits/ads/LocalAdNetwork.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kits {

namespace {
constexpr int kNoFillCode = 509;
constexpr int kNotInitedCode = 508;
// Covers both reasons for refusing a show: no ad is loaded, or another full-screen ad is still up.
constexpr int kNotReadyCode = 520;
}  // namespace

std::string_view AdEventKindName(AdEventKind kind) {
    // Indexed by the enum's value, so the order must match AdEventKind exactly: InterstitialReady
    // is 6 and finds names[6]. An enumerator inserted without its name here would shift all the
    // names after it.
    static constexpr std::string_view names[] = {
        "BannerLoaded",         "BannerLoadFailed",       "BannerClicked",
        "BannerScreenPresented", "BannerScreenDismissed", "BannerLeftApplication",
        "InterstitialReady",    "InterstitialShowSucceeded", "InterstitialShowFailed",
        "InterstitialClicked",  "InterstitialLoadFailed", "InterstitialOpened",
        "InterstitialClosed",   "InterstitialRewarded",   "RewardedVideoRewarded",
        "RewardedVideoShowFailed", "RewardedVideoClicked", "RewardedVideoOpened",
        "RewardedVideoClosed",  "RewardedVideoAvailabilityChanged", "RewardedVideoStarted",
        "RewardedVideoEnded"};
    auto index = static_cast<size_t>(kind);
    return index < std::size(names) ? names[index] : "Unknown";
}

LocalAdNetwork& LocalAdNetwork::Get() {
    static LocalAdNetwork network;
    return network;
}

// Replacing the whole object also drops the listener, queued events and pending loads, so
// SetListener() and Init() have to follow a Reset().
void LocalAdNetwork::Reset(const LocalAdNetworkSettings& settings) {
    *this = LocalAdNetwork();
    Configure(settings);
}

// Affects later requests only: a pending load keeps the delay it was queued with, and a running
// countdown goes on. Reseeding restarts the random sequence, so equal settings and equal calls
// give equal fills.
void LocalAdNetwork::Configure(const LocalAdNetworkSettings& settings) {
    settings_ = settings;
    settings_.fillRate = std::clamp(settings_.fillRate, 0.0, 1.0);
    settings_.loadDelaySeconds = std::max(0.0f, settings_.loadDelaySeconds);
    settings_.showSeconds = std::max(0.0f, settings_.showSeconds);
    random_.seed(settings_.seed);
}

void LocalAdNetwork::SetListener(std::function<void(const AdEvent&)> listener) {
    listener_ = std::move(listener);
}

// Only the first call queues the rewarded load; repeated calls change nothing and still return
// true.
bool LocalAdNetwork::Init(std::string_view /*appKey*/) {
    if (inited_) return true;
    inited_ = true;
    rewardedLoading_ = true;
    ++loadRequests_;
    loads_.push_back({PendingLoad::What::Rewarded, settings_.loadDelaySeconds, 0});
    return true;
}

void LocalAdNetwork::Queue(AdEvent event) {
    events_.push_back(std::move(event));
}
void LocalAdNetwork::Queue(AdEventKind kind) {
    AdEvent event;
    event.kind = kind;
    Queue(std::move(event));
}
void LocalAdNetwork::QueueError(AdEventKind kind, int code, std::string description) {
    AdEvent event;
    event.kind = kind;
    event.errorCode = code;
    event.errorDescription = std::move(description);
    Queue(std::move(event));
}

// Forced failures are used up first and draw no random number. The draw lies in [0, 1), so with
// the strict comparison a fillRate of 1 always fills and 0 never does.
bool LocalAdNetwork::LoadSucceeds() {
    if (settings_.failNextLoads > 0) {
        --settings_.failNextLoads;
        return false;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
}

void LocalAdNetwork::LoadInterstitial() {
    if (!inited_) {
        QueueError(AdEventKind::InterstitialLoadFailed, kNotInitedCode, "not initialised");
        return;
    }
    // One interstitial at a time: a request is ignored while one is loading or waiting to be
    // shown. While one is on screen both flags are clear, so the next can already load.
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    ++loadRequests_;
    loads_.push_back({PendingLoad::What::Interstitial, settings_.loadDelaySeconds, 0});
}

void LocalAdNetwork::ShowInterstitial() {
    if (!interstitialReady_ || showing_ != AdShowing::None) {
        QueueError(AdEventKind::InterstitialShowFailed, kNotReadyCode, "no interstitial ready");
        return;
    }
    // A loaded ad is good for one show. Unlike rewarded videos, the next interstitial has to be
    // requested with LoadInterstitial().
    interstitialReady_ = false;
    showing_ = AdShowing::Interstitial;
    countdown_ = settings_.showSeconds;
    Queue(AdEventKind::InterstitialOpened);
    Queue(AdEventKind::InterstitialShowSucceeded);
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (!rewardedAvailable_ || showing_ != AdShowing::None) {
        QueueError(AdEventKind::RewardedVideoShowFailed, kNotReadyCode, "no rewarded video available");
        return;
    }
    SetRewardedAvailable(false);
    showing_ = AdShowing::RewardedVideo;
    countdown_ = settings_.showSeconds;
    Queue(AdEventKind::RewardedVideoOpened);
    Queue(AdEventKind::RewardedVideoStarted);
}

// Queues an event only on a real change, so the listener hears of each transition once.
void LocalAdNetwork::SetRewardedAvailable(bool available) {
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    AdEvent event;
    event.kind = AdEventKind::RewardedVideoAvailabilityChanged;
    event.available = available;
    Queue(std::move(event));
}

// The size is ignored. The new generation makes any earlier banner load stale, and setting
// bannerShown_ undoes a previous HideBanner().
void LocalAdNetwork::LoadBanner(AdBannerSize, AdBannerSlot slot) {
    if (!inited_) {
        QueueError(AdEventKind::BannerLoadFailed, kNotInitedCode, "not initialised");
        return;
    }
    bannerSlot_ = slot;
    bannerShown_ = true;
    ++bannerGeneration_;
    ++loadRequests_;
    loads_.push_back({PendingLoad::What::Banner, settings_.loadDelaySeconds, bannerGeneration_});
}

void LocalAdNetwork::DisplayBanner() {
    ++displayCalls_;
    bannerShown_ = true;
}
void LocalAdNetwork::HideBanner() {
    bannerShown_ = false;
}
void LocalAdNetwork::DestroyBanner() {
    bannerLoaded_ = false;
    // Back to the default, so the next banner appears once loaded even if this one was hidden.
    bannerShown_ = true;
    ++bannerGeneration_;  // a load still on its way is dropped
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
    paused_ = paused;
}

void LocalAdNetwork::FinishLoad(const PendingLoad& load) {
    // Drawn before the banner's generation is checked, so a dropped banner load still uses up a
    // forced failure or a random number.
    bool ok = LoadSucceeds();
    switch (load.what) {
        case PendingLoad::What::Interstitial:
            interstitialLoading_ = false;
            interstitialReady_ = ok;
            if (ok) Queue(AdEventKind::InterstitialReady);
            else QueueError(AdEventKind::InterstitialLoadFailed, kNoFillCode, "no fill");
            break;
        case PendingLoad::What::Rewarded:
            rewardedLoading_ = false;
            // A failed rewarded load queues no event. Its retry waits at least one second, so a
            // zero load delay does not retry on every Update(), and it is not counted in
            // loadRequests_.
            if (ok) SetRewardedAvailable(true);
            // A real network retries rewarded videos on its own; so does this one.
            else loads_.push_back({PendingLoad::What::Rewarded, std::max(settings_.loadDelaySeconds, 1.0f), 0});
            // Stays true while a retry is pending, which keeps FinishShow() from queueing a second
            // rewarded load.
            rewardedLoading_ = !ok;
            break;
        case PendingLoad::What::Banner:
            if (load.bannerGeneration != bannerGeneration_) return;
            bannerLoaded_ = ok;
            if (ok) Queue(AdEventKind::BannerLoaded);
            else QueueError(AdEventKind::BannerLoadFailed, kNoFillCode, "no fill");
            break;
    }
}

// For a rewarded video the order is ended, rewarded, closed; the first two are left out when it
// was closed early. The next video is then requested without the caller's help.
void LocalAdNetwork::FinishShow(bool watchedToEnd) {
    AdShowing was = showing_;
    showing_ = AdShowing::None;
    countdown_ = 0.0f;
    if (was == AdShowing::Interstitial) {
        Queue(AdEventKind::InterstitialClosed);
    } else if (was == AdShowing::RewardedVideo) {
        if (watchedToEnd) Queue(AdEventKind::RewardedVideoEnded);
        if (watchedToEnd && settings_.grantReward) {
            AdEvent event;
            event.kind = AdEventKind::RewardedVideoRewarded;
            event.rewardAmount = settings_.rewardAmount;
            event.rewardName = settings_.rewardName;
            Queue(std::move(event));
        }
        Queue(AdEventKind::RewardedVideoClosed);
        if (!rewardedLoading_) {
            rewardedLoading_ = true;
            ++loadRequests_;
            loads_.push_back({PendingLoad::What::Rewarded, settings_.loadDelaySeconds, 0});
        }
    }
}

void LocalAdNetwork::Close() {
    if (showing_ == AdShowing::None) return;
    // Closing 1 s into a 3 s video leaves 2 s, so it counts as early. With showSeconds at 0 even
    // an immediate close counts as watched to the end.
    FinishShow(countdown_ <= 0.0f);
}

void LocalAdNetwork::Update(float realSeconds) {
    if (!paused_) {
        float step = std::max(0.0f, realSeconds);
        // Finished loads are collected first because FinishLoad() may push a retry onto loads_,
        // which would invalidate the iterator of this loop.
        std::vector<PendingLoad> done;
        for (auto it = loads_.begin(); it != loads_.end();) {
            it->remaining -= step;
            if (it->remaining <= 0.0f) {
                done.push_back(*it);
                it = loads_.erase(it);
            } else {
                ++it;
            }
        }
        for (const PendingLoad& load : done) FinishLoad(load);
        // A zero step can finish a load with no delay but never ends a show, so Update(0) delivers
        // events without closing the ad.
        if (showing_ != AdShowing::None && step > 0.0f) {
            countdown_ -= step;
            if (countdown_ <= 0.0f) {
                countdown_ = 0.0f;
                FinishShow(true);
            }
        }
    }
    // A listener may call back into the network; its new events wait for the next Update.
    std::deque<AdEvent> batch;
    // Runs even while paused, so events queued before or during a pause still go out.
    batch.swap(events_);
    if (settings_.reorderEvents) std::reverse(batch.begin(), batch.end());
    // The batch has already been taken, so events that arrive with no listener set are discarded
    // and not kept for a later one.
    if (!listener_) return;
    for (const AdEvent& event : batch) {
        listener_(event);
        if (settings_.duplicateEvents) listener_(event);
    }
}

}  // namespace kits
