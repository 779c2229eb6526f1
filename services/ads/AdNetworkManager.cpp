/*
 * Runs the game's banner, interstitial and rewarded video over the local ad network. Requests go
 * out through Network(), and reports come back to OnAdEvent through the listener that
 * InitAdNetwork sets. The wanted flag, the loaded flag and the last banner options sit in the
 * per-world AdNetworkRun, while the lock list and the pending reward callback sit in the wrapper.
 * A banner counts as showing when it is wanted, loaded and free of locks. Update has to keep
 * running, since it counts down the retries and advances the network.
 */
#include "services/ads/AdNetworkManager.h"

#include <algorithm>
#include <exception>

#include "core/helpers/FloatText.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "kits/ads/LocalAdPanel.h"

namespace {

// Per run (per world): the wrapper is made at most once, and the banner state it shares.
struct AdNetworkRun {
    explicit AdNetworkRun(engine::World&) {}
    bool firstInit = true;
    bool isBannerWantShowNow = false;
    bool bannerLoaded = false;
    BannerShowOptions preBannerShowOptions;
};

AdNetworkRun& Run() {
    return engine::World::Current().GetSystem<AdNetworkRun>();
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

kits::LocalAdNetwork& Network() {
    return kits::LocalAdNetwork::Get();
}

// Drops destroyed lock objects; true while one is left.
bool PruneLocks(std::vector<engine::Ref<engine::GameObject>>& items) {
    // A reference to a destroyed object tests false, so an object that dies without unlocking
    // stops counting at the next prune.
    std::erase_if(items, [](const engine::Ref<engine::GameObject>& item) { return !item; });
    return !items.empty();
}

}  // namespace

// Takes the cached wrapper, else one already in the scene, else makes one, once per run. After
// that one is destroyed the result is null, so callers have to check it.
AdNetworkManager* AdNetworkManager::Instance() {
    if (instance) return instance.get();
    AdNetworkRun& run = Run();
    if (AdNetworkManager* found = engine::FindObjectOfType<AdNetworkManager>()) {
        instance = found;
        // A wrapper found in the scene uses up the one creation as well, so none is made to
        // replace it later in the run.
        run.firstInit = false;
        found->gameObject()->name = std::string(GetTargetName());
        return found;
    }
    if (!run.firstInit) return nullptr;
    // Cleared before the wrapper is made, so a call that comes in during its creation cannot make
    // a second one.
    run.firstInit = false;
    // Its template names the type; a program that never registered the services can still read it.
    engine::TypeRegistry::Global().Register<AdNetworkManager>();
    AdNetworkManager* made =
        engine::InstantiateOrCreate<AdNetworkManager>(GetTargetName(), std::string(GetTargetName()));
    instance = made;
    return instance.get();
}

bool AdNetworkManager::IsRewardAdReady() {
    Instance();
    return Network().IsRewardedVideoAvailable();
}
bool AdNetworkManager::IsInterstitialAdReady() {
    Instance();
    return Network().IsInterstitialReady();
}
// Ready means loaded with exactly these options. With TOP,SmartBanner loaded, asking about
// BOTTOM,SmartBanner gives false. The Instance() call is there for its effect: it makes the
// wrapper if this run has had none.
bool AdNetworkManager::IsBannerAdReady(const BannerShowOptions& options) {
    Instance();
    const AdNetworkRun& run = Run();
    return run.preBannerShowOptions == options && run.bannerLoaded;
}
bool AdNetworkManager::IsBannerAdReady() {
    return IsBannerAdReady(preBannerShowOptions());
}
bool AdNetworkManager::IsWantShowShowBanner() {
    return Run().isBannerWantShowNow;
}
// Also prunes the list of the live wrapper, so this question can shorten it. Without a wrapper
// there are no locks.
bool AdNetworkManager::HasLockByItems() {
    return instance && PruneLocks(instance->lockBannerItems);
}
// With a banner wanted and no lock held, exactly one of this and IsInShowingBanner is true,
// depending on the loaded flag. Under a lock both are false.
bool AdNetworkManager::IsWaitingLoadingBanner() {
    return IsWantShowShowBanner() && !Run().bannerLoaded && !HasLockByItems();
}
bool AdNetworkManager::IsInShowingBanner() {
    return IsWantShowShowBanner() && Run().bannerLoaded && !HasLockByItems();
}
// True when this object alone holds a wanted banner back. With locks A and B, asking for A gives
// false; once B is gone it gives true. HasLockByItems has to come first: it drops dead entries and
// proves that the instance read below exists.
bool AdNetworkManager::IsWaitingBySpecialItem(engine::GameObject* item) {
    if (!IsWantShowShowBanner() || !item || !HasLockByItems()) return false;
    return instance->lockBannerItems.size() == 1 && instance->lockBannerItems.front() == item;
}
const BannerShowOptions& AdNetworkManager::preBannerShowOptions() {
    return Run().preBannerShowOptions;
}
std::string AdNetworkManager::GetOptionsInfo(const BannerShowOptions& options) {
    return std::string(AdBannerPositionName(options.Position)) + "," + PromotBannerTypeName(options.Size);
}

void AdNetworkManager::Append(std::string_view text) {
    // With the flag off nothing is built or passed on, so additionLogInfo falls silent together
    // with the log.
    if (!showDebugLog) return;
    std::string line = std::string(GetTargetName()) + "." + std::string(text) +
                       " --> Time:" + FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup()));
    engine::Log(line, this);
    if (additionLogInfo) additionLogInfo(line);
}

void AdNetworkManager::Awake() {
    InitAdNetwork();
    // A duplicate leaves InitAdNetwork with inited still false and must not start loads on the
    // network that the first wrapper uses.
    if (!inited) return;
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdNetworkManager::InitAdNetwork() {
    // Only one wrapper may own the network. A second one destroys its own object before it can
    // reset the settings or take over the listener.
    if (inited || (instance && instance.get() != this)) {
        engine::Destroy(gameObject());
        return;
    }
    inited = true;
    instance = this;
    // Acts on the root, so the whole hierarchy the wrapper sits in survives a scene load.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    kits::LocalAdNetworkSettings settings;
    settings.fillRate = networkFillRate;
    settings.loadDelaySeconds = networkLoadDelay;
    settings.showSeconds = networkShowSeconds;
    settings.grantReward = networkGrantReward;
    settings.failNextLoads = networkFailNextLoads;
    settings.duplicateEvents = networkDuplicateEvents;
    settings.reorderEvents = networkReorderEvents;
    // The order matters: the settings and the listener are in place before Init, so whatever Init
    // reports already reaches OnAdEvent.
    Network().Reset(settings);
    Network().SetListener([this](const kits::AdEvent& event) { OnAdEvent(event); });
    // The network's own screen: its full-screen ads and its banner, kept with the wrapper.
    engine::GameObject* screen = engine::GameObject::Create("AdNetworkScreen");
    screen->transform()->SetParent(transform(), false);
    screen->AddComponent<kits::LocalAdPanel>();
    Append("local ad network 1.0");
    Append("init start");
    Network().Init(appKey);
}

void AdNetworkManager::OnDestroy() {
    // The listener holds a raw pointer to this object, so it has to go when the wrapper does. A
    // duplicate being destroyed while another wrapper is live leaves that wrapper's listener
    // alone.
    if (instance.get() == this || !instance) Network().SetListener(nullptr);
}

void AdNetworkManager::Update() {
    // Unscaled time keeps loads and retries going while the game's time scale is zero.
    float step = engine::Time::unscaledDeltaTime;
    if (bannerBackoff_.Due(step)) FetchBannerAd();
    if (interstitialBackoff_.Due(step)) FetchIntrstitialAd();
    Network().Update(step);
}

void AdNetworkManager::OnApplicationPause(bool paused) {
    Append(std::string("OnApplicationPause: ") + BoolText(paused));
    Network().OnApplicationPause(paused);
}

void AdNetworkManager::FetchAds() {
    FetchIntrstitialAd();
    FetchBannerAd();
}

void AdNetworkManager::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    Network().LoadInterstitial();
}

// Loads the banner without changing whether it is wanted. ShowBannerAd sets the wanted flag, so
// the old value is read first and HideBannerAd clears the flag again if it was off. A banner
// already loaded is left as it is.
void AdNetworkManager::FetchBannerAd() {
    Append("Fetch FetchBannerAd");
    AdNetworkRun& run = Run();
    if (run.bannerLoaded) return;
    bool wasWanted = run.isBannerWantShowNow;
    BannerShowOptions options = run.preBannerShowOptions;
    ShowBannerAd(options);
    if (!wasWanted) HideBannerAd();
}

// With hide set this is a preload: the banner is requested with these options but ends up not
// wanted, until a later show call.
void AdNetworkManager::LoadBanner(const BannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void AdNetworkManager::ShowBannerAd() {
    // A copy, because the other overload takes a reference and writes to the very record this one
    // comes from.
    BannerShowOptions options = preBannerShowOptions();
    ShowBannerAd(options);
}

// Shows the loaded banner again if the options match, else destroys it and loads anew. With
// TOP,Banner loaded, a request for TOP,Banner only displays it, while BOTTOM,Banner starts a load.
// The options are stored with the request, so later readiness checks compare against them.
void AdNetworkManager::ShowBannerAd(const BannerShowOptions& options) {
    AdNetworkRun& run = Run();
    run.isBannerWantShowNow = true;
    Append("Show Banner Ad:" + GetOptionsInfo(options));
    if (run.bannerLoaded && run.preBannerShowOptions == options) {
        Network().DisplayBanner();
    } else {
        Append(std::string("DestroyBannerAd To Reload:Banner Loaded ") + BoolText(run.bannerLoaded) +
               " --> PreOption :" + GetOptionsInfo(run.preBannerShowOptions) + " --> now Option " +
               GetOptionsInfo(options));
        // The loaded flag keeps its value until the network reports this load.
        bool loaded = run.bannerLoaded;
        Network().DestroyBanner();
        CopyShowOptions(run.preBannerShowOptions, options);
        Network().LoadBanner(options.IsStandardSize() ? kits::AdBannerSize::Standard : kits::AdBannerSize::Smart,
                             options.Position == AdBannerPosition::BOTTOM ? kits::AdBannerSlot::Bottom
                                                                          : kits::AdBannerSlot::Top);
        run.bannerLoaded = loaded;
    }
    // A lock wins over the request. The wanted flag stays set, so UnLockBanner can show the banner
    // later.
    if (HasLockByItems()) Network().HideBanner();
}

// Keeps the loaded flag, so the next show with the same options needs no new load. DestroyBannerAd
// clears that flag too, which makes the next show load again.
void AdNetworkManager::HideBannerAd() {
    Run().isBannerWantShowNow = false;
    Append("HideBannerAd:");
    Network().HideBanner();
}

void AdNetworkManager::DestroyBannerAd() {
    Append("DestroyBannerAd:");
    AdNetworkRun& run = Run();
    run.isBannerWantShowNow = false;
    run.bannerLoaded = false;
    Network().DestroyBanner();
}

void AdNetworkManager::LockBanner(engine::GameObject* item) {
    AdNetworkManager* self = Instance();
    if (!self || !item) return;
    auto& items = self->lockBannerItems;
    // An object is listed once however often it locks, so a single unlock releases it.
    if (std::find(items.begin(), items.end(), item) != items.end()) return;
    // Goes to the network directly. HideBannerAd would also clear the wanted flag, and the last
    // unlock would then not bring the banner back.
    Network().HideBanner();
    items.emplace_back(item);
}

// Shows the banner again once the last lock goes, if it is still wanted. With locks A and B,
// releasing A changes nothing on screen and releasing B calls ShowBannerAd. An object that is not
// listed has no effect, and no wrapper is made just to unlock.
void AdNetworkManager::UnLockBanner(engine::GameObject* item) {
    AdNetworkManager* self = instance.get();
    if (!self || !item) return;
    auto& items = self->lockBannerItems;
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    items.erase(it);
    if (IsWantShowShowBanner() && !PruneLocks(items)) self->ShowBannerAd();
}

// If none is ready, this only asks for a load; the interstitial is not shown by itself when that
// load finishes.
void AdNetworkManager::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    if (Network().IsInterstitialReady()) Network().ShowInterstitial();
    else FetchIntrstitialAd();
}

void AdNetworkManager::ShowInterstitialHouseAd() {
    Append("ShowInterstitialHouseAd");
}

void AdNetworkManager::ShowRewardAd(std::function<void()> rewardCallback) {
    // There is one pending callback, and each call replaces the one before. It is stored before
    // the video starts, so a reward reported during that call finds it.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    bool available = Network().IsRewardedVideoAvailable();
    Append(std::string("ShowRewardVideo : ") + BoolText(available));
    if (available) Network().ShowRewardedVideo();
}

void AdNetworkManager::CompleteRewardVideo() {
    Append("ShowRewardVideo : Complete  ");
    if (!rewardVideoCompleteCallBack) return;
    // Cleared before it runs: a duplicate reward report, or one the callback causes, pays nothing.
    auto callback = std::move(rewardVideoCompleteCallBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // test above to work next time.
    rewardVideoCompleteCallBack = nullptr;
    // Stops a std::exception here, so it does not unwind through OnAdEvent into the network's
    // event delivery.
    try {
        callback();
    } catch (const std::exception& e) {
        engine::LogError(std::string("AdNetworkManager: the reward callback failed: ") + e.what(), this);
    }
}

void AdNetworkManager::validateIntegration() {
    Append("validateIntegration");
    Append(std::string("integration: ") + (Network().inited() ? "initialised" : "not initialised"));
}

void AdNetworkManager::OnLoadFailed(FetchBackoff& backoff) {
    // Successive failures wait 2, 4, 8, 16, 32 and then 60 seconds. With the setting off no retry
    // is armed, and the next load comes from another fetch or show call.
    if (autoRefetchWhileFetchFail) backoff.Failed();
}

std::string AdNetworkManager::ErrorForm(const kits::AdEvent& event) {
    return std::to_string(event.errorCode) + ", description : " + event.errorDescription;
}

void AdNetworkManager::OnAdEvent(const kits::AdEvent& event) {
    using K = kits::AdEventKind;
    AdNetworkRun& run = Run();
    switch (event.kind) {
        case K::BannerLoaded:
            Append("BannerAdLoadedEvent:" + GetOptionsInfo(run.preBannerShowOptions));
            run.bannerLoaded = true;
            bannerBackoff_.Succeeded();
            // A lock may have been taken while the load was under way. The loaded flag is set all
            // the same, so the unlock can display this banner without a reload.
            if (HasLockByItems()) Network().HideBanner();
            break;
        case K::BannerLoadFailed:
            Append("BannerAdLoadFailedEvent, code: " + ErrorForm(event));
            run.bannerLoaded = false;
            OnLoadFailed(bannerBackoff_);
            break;
        case K::BannerClicked: Append("BannerAdClickedEvent"); break;
        case K::BannerScreenPresented: Append("BannerAdScreenPresentedEvent"); break;
        case K::BannerScreenDismissed: Append("BannerAdScreenDismissedEvent"); break;
        case K::BannerLeftApplication: Append("BannerAdLeftApplicationEvent"); break;
        case K::InterstitialReady:
            Append("InterstitialAdReadyEvent");
            interstitialBackoff_.Succeeded();
            break;
        case K::InterstitialShowSucceeded: Append("InterstitialAdShowSucceededEvent"); break;
        case K::InterstitialShowFailed:
            Append("InterstitialAdShowFailEvent, code :  " + ErrorForm(event));
            // A failed show asks for the next interstitial at once, as closing one does. The
            // growing delay applies only to failed loads.
            FetchIntrstitialAd();
            break;
        case K::InterstitialClicked: Append("InterstitialAdClickedEvent"); break;
        case K::InterstitialLoadFailed:
            Append("InterstitialAdLoadFailedEvent, code: " + ErrorForm(event));
            OnLoadFailed(interstitialBackoff_);
            break;
        case K::InterstitialOpened: Append("InterstitialAdOpenedEvent"); break;
        case K::InterstitialClosed:
            Append("InterstitialAdClosedEvent");
            FetchIntrstitialAd();
            break;
        case K::InterstitialRewarded: Append("InterstitialAdRewardedEvent"); break;
        case K::RewardedVideoRewarded:
            Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(event.rewardAmount) +
                   " name = " + event.rewardName);
            // The reward is paid on this report alone. Closing the video leaves the callback
            // pending, so a reward that arrives after the close is still paid.
            CompleteRewardVideo();
            break;
        case K::RewardedVideoShowFailed:
            Append("RewardedVideoAdShowFailedEvent, code :  " + ErrorForm(event));
            break;
        case K::RewardedVideoClicked: Append("RewardedVideoAdClickedEvent, name = " + event.rewardName); break;
        case K::RewardedVideoOpened: Append("RewardedVideoAdOpenedEvent"); break;
        case K::RewardedVideoClosed: Append("RewardedVideoAdClosedEvent"); break;
        case K::RewardedVideoAvailabilityChanged:
            Append(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + BoolText(event.available));
            break;
        case K::RewardedVideoStarted: Append("RewardedVideoAdStartedEvent"); break;
        case K::RewardedVideoEnded: Append("RewardedVideoAdEndedEvent"); break;
    }
}

void AdNetworkManager::Describe(engine::TypeBuilder<AdNetworkManager>& t) {
    t.Base<engine::Script>();
    t.Field("appKey", &AdNetworkManager::appKey);
    t.Field("autoRefetchWhileFetchFail", &AdNetworkManager::autoRefetchWhileFetchFail);
    t.Field("showDebugLog", &AdNetworkManager::showDebugLog);
    t.Field("networkFillRate", &AdNetworkManager::networkFillRate);
    t.Field("networkLoadDelay", &AdNetworkManager::networkLoadDelay);
    t.Field("networkShowSeconds", &AdNetworkManager::networkShowSeconds);
    t.Field("networkGrantReward", &AdNetworkManager::networkGrantReward);
    t.Field("networkFailNextLoads", &AdNetworkManager::networkFailNextLoads);
    t.Field("networkDuplicateEvents", &AdNetworkManager::networkDuplicateEvents);
    t.Field("networkReorderEvents", &AdNetworkManager::networkReorderEvents);
    t.Method("FetchAds", &AdNetworkManager::FetchAds);
    t.Method("validateIntegration", &AdNetworkManager::validateIntegration);
}
