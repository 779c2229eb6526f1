#include "services/SDKManager.h"

#include <exception>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/promotion/PromotSystemManagers.h"

namespace {

constexpr std::string_view kTemplatePath = "SDKManager";

// Per run (per world): the façade is made at most once; later calls only search the scenes.
struct SDKManagerRun {
    explicit SDKManagerRun(engine::World&) {}
    bool firstInit = true;
};

const char* EnumName(SDKManager::InterstitialAdsType type) {
    switch (type) {
        case SDKManager::InterstitialAdsType::InterstitialHouseAd:
            return "InterstitialHouseAd";
        case SDKManager::InterstitialAdsType::InterstitialAd:
            return "InterstitialAd";
        case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd:
            return "FullScreenInterstitialHouseAd";
    }
    return "InterstitialAd";
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string SDKManager::GameTimeText() {
    return FloatText::Format(engine::Time::time);
}

SDKManager* SDKManager::Instance() {
    if (instance) return instance.get();
    SDKManagerRun& run = engine::World::Current().GetSystem<SDKManagerRun>();
    if (SDKManager* found = engine::FindObjectOfType<SDKManager>()) {
        instance = found;
        run.firstInit = false;
        return found;
    }
    if (!run.firstInit) return nullptr;
    run.firstInit = false;
    instance = engine::InstantiateOrCreate<SDKManager>(kTemplatePath, "SDKManager");
    return instance.get();
}

void SDKManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    isNetworkBannerOpen = engine::Prefs::GetInt(kBannerSwitchKey, isNetworkBannerOpen ? 1 : 0) != 0;
    isNetworkInterstitialOpen =
        engine::Prefs::GetInt(kInterstitialSwitchKey, isNetworkInterstitialOpen ? 1 : 0) != 0;
    AnalyticsSington::Sington();
    // The ad network and the per-version actions join here once they exist; until then the
    // façade answers "not ready" to every network ad question.
    PromotSystem::PromotSystemManagers::Instance();
}

bool SDKManager::IsRewardAdReady() const {
    return false;
}
bool SDKManager::IsInterstitialAdReady() const {
    return false;
}
bool SDKManager::IsInterstitialHouseAdReady() const {
    return false;
}
bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    return false;
}
bool SDKManager::IsMoreGamesListReady() {
    return false;
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    rewardResultMessTarget = target;
    engine::Log("WatchRewardAd: no ad network, no rewarded video is shown --> Time :" + GameTimeText());
}

void SDKManager::WatchRewardAdComplete() {
    SDKComponent* target = rewardResultMessTarget.get();
    if (!target) {
        engine::LogError("Null Error rewardResultMessTarget" + GameTimeText());
        return;
    }
    try {
        target->OnRewardAdCompleted();
    } catch (const std::exception& e) {
        engine::LogError(std::string("OnRewardAdCompleted failed: ") + e.what(), target);
    } catch (...) {
        engine::LogError("OnRewardAdCompleted failed", target);
    }
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                     std::string_view menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    SDKManager* sdk = Instance();
    if (!sdk) {
        engine::LogWarning("ShowInterstitialAdByCheckAllAdTypes: the services are gone");
        return;
    }
    // The count comes before the show, so it is made even while the interstitial switch is off.
    auto count = [&](std::string_view kind) { AnalyticsEvent::LogEventCount(menuAnalyticsName, kind); };
    if (sdk->IsInterstitialAdReady()) {
        count("interstitial popup times {0}");
        sdk->ShowInterstitialAds(InterstitialAdsType::InterstitialAd, false);
        return;
    }
    if (!ignoreMoreGameList && IsMoreGamesListReady()) {
        count("house-ad page popup times {0}");
        return;
    }
    if (sdk->IsInterstitialHouseAdReady()) {
        count("house interstitial popup times {0}");
        sdk->ShowInterstitialAds(InterstitialAdsType::InterstitialHouseAd, false);
        return;
    }
    if (sdk->IsFullScreenInterstitialHouseAdReady()) {
        count("house interstitial popup times {0}");
        sdk->ShowInterstitialAds(InterstitialAdsType::FullScreenInterstitialHouseAd, false);
        return;
    }
    if (sdk->isNetworkInterstitialOpen && allowUseRewardAdForInterstitial && sdk->IsRewardAdReady()) {
        count("reward interstitial popup times {0}");
        sdk->WatchRewardAd(nullptr);
        return;
    }
    engine::Log("ShowInterstitialAdByCheckAllAdTypes: no full-screen ad ready --> Time : " + GameTimeText());
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    engine::Log(std::string("ShowInterstitialAds : ") + BoolText(isNetworkInterstitialOpen) +
                " --> ad type :" + EnumName(adType) +
                ", interstital Ad State: " + BoolText(IsInterstitialAdReady()) +
                ", autoDetectAdStateAndChangeType:" + BoolText(autoDetectAdStateAndChangeType) +
                ", --> Time : " + GameTimeText());
    if (!isNetworkInterstitialOpen) return;
    // Each kind is shown by its provider (ad network, house ads) once those are wired in.
}

void SDKManager::FreashSDKComponents() {
    for (SDKComponent* component : engine::FindObjectsOfType<SDKComponent>()) component->FreashData();
}

bool SDKManager::IsRatemeDisabled() const {
    return engine::Prefs::GetInt(kRatemeDisabledKey, 0) == 1;
}
void SDKManager::SetRatemeDisabled(bool disabled) {
    engine::Prefs::SetInt(kRatemeDisabledKey, disabled ? 1 : 0);
}
void SDKManager::ResetRateme() {
    SetRatemeDisabled(false);
}

void SDKManager::Describe(engine::TypeBuilder<SDKManager>& t) {
    t.Base<engine::Script>();
    t.Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds);
    t.Field("isNetworkBannerOpen", &SDKManager::isNetworkBannerOpen);
    t.Field("isNetworkInterstitialOpen", &SDKManager::isNetworkInterstitialOpen);
    t.Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);
    t.Method("FreashSDKComponents", &SDKManager::FreashSDKComponents);
}
