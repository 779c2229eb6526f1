/*
 * Puts one scene object in front of the ad network, the house ads, the promotion client and the
 * info objects, and decides which of them serves a request. Awake claims the static reference,
 * loads the stored switches and brings the services up; static entry points then reach the object
 * through Instance, which may make it, or through the bare reference, which cannot. Interstitial
 * requests pass from readiness queries through an optional change of kind to the network or a
 * house panel. Banner requests go to the network, while Update settles whether the house banner
 * takes its place. Publisher, rating and market links prefer an address from the promotion client.
 */
#include "services/SDKManager.h"

#include <exception>
#include <random>

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/HouseAds.h"
#include "services/screens/SDKBannerAdComponent.h"
#include "services/info/AppVersionAction.h"
#include "services/promotion/PromotSystemManagers.h"

namespace {

constexpr std::string_view kTemplatePath = "SDKManager";

// Per run (per world): the façade is made at most once; later calls only search the scenes.
struct SDKManagerRun {
    explicit SDKManagerRun(engine::World&) {}
    bool firstInit = true;
};

// Used for log text. The final return serves a value outside the enum, so the function yields a
// string for whatever is cast into it.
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

// An empty function means that no draw has been injected. It is returned by reference so that
// UseRandomSource can replace it in place.
std::function<int()>& RandomSource() {
    static std::function<int()> source;
    return source;
}

// An injected draw is passed on without a range check. Otherwise the generator is seeded once, on
// first use, and gives 0 to 99 with both ends included.
int DrawPercent() {
    if (RandomSource()) return RandomSource()();
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(random);
}

// The promotion client; null only once a made one is gone.
PromotSystem::PromotSystemManagers* Promotion() {
    return PromotSystem::PromotSystemManagers::Instance();
}

}  // namespace

std::string SDKManager::GameTimeText() {
    return FloatText::Format(engine::Time::time);
}

SDKManager* SDKManager::Instance() {
    if (instance) return instance.get();
    SDKManagerRun& run = engine::World::Current().GetSystem<SDKManagerRun>();
    // A façade found in the scenes uses up the single creation as well: if it is destroyed later
    // and the scenes hold no other, the next call returns null instead of making one.
    if (SDKManager* found = engine::FindObjectOfType<SDKManager>()) {
        instance = found;
        run.firstInit = false;
        return found;
    }
    if (!run.firstInit) return nullptr;
    // Cleared before the object is made, so a nested Instance call during creation cannot start a
    // second one.
    run.firstInit = false;
    // Its template names these types; a program that never registered the services can still read it.
    engine::TypeRegistry& types = engine::TypeRegistry::Global();
    // RegisterServicesTypes registers the same types, so registering one twice has to stay
    // harmless.
    types.Register<SDKManager>();
    types.Register<AppInfos>();
    types.Register<PublisherInfos>();
    instance = engine::InstantiateOrCreate<SDKManager>(kTemplatePath, "SDKManager");
    return instance.get();
}

void SDKManager::Awake() {
    // A second façade, for instance one placed in a newly loaded scene, removes its object and
    // leaves before it touches the switches or the services.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Set before the services start, so an Instance call made from their start-up gets this object
    // at once.
    instance = this;
    // The root is what is kept, so a façade nested under other objects survives together with its
    // whole hierarchy.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    // The field's value serves as the default for a missing key. With nothing stored and the field
    // true, the default 1 keeps it true; a stored 0 turns it off, and a non-zero number turns it
    // on.
    isNetworkBannerOpen = engine::Prefs::GetInt(kBannerSwitchKey, isNetworkBannerOpen ? 1 : 0) != 0;
    isNetworkInterstitialOpen =
        engine::Prefs::GetInt(kInterstitialSwitchKey, isNetworkInterstitialOpen ? 1 : 0) != 0;
    // The template's info objects; a façade without them still has working links.
    if (!appInfos) appInfos = gameObject()->GetComponentInChildren<AppInfos>(true);
    if (!appInfos) appInfos = gameObject()->AddComponent<AppInfos>();
    if (!publisherInfos) publisherInfos = gameObject()->GetComponentInChildren<PublisherInfos>(true);
    if (!publisherInfos) publisherInfos = gameObject()->AddComponent<PublisherInfos>();
    // The results are dropped here; these accessors are called to bring their objects up along
    // with the façade.
    AnalyticsSington::Sington();
    AdNetworkManager::Instance();
    PromotSystem::PromotSystemManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

// This and the readiness queries below ask the wrapper or the house ads afresh on each call. They
// ignore the network switches, so an ad can be reported ready while its switch is off.
bool SDKManager::IsRewardAdReady() const {
    return AdNetworkManager::IsRewardAdReady();
}
bool SDKManager::IsInterstitialAdReady() const {
    return AdNetworkManager::IsInterstitialAdReady();
}
bool SDKManager::IsInterstitialHouseAdReady() const {
    return HouseAds::Current().IsInterstitialReady();
}
bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    return HouseAds::Current().IsFullScreenInterstitialReady();
}
bool SDKManager::IsBannerAdReady() const {
    return AdNetworkManager::IsBannerAdReady();
}
bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) const {
    return AdNetworkManager::IsBannerAdReady(options);
}
bool SDKManager::IsMoreGamesListReady() {
    return HouseAds::Current().IsMoreGamesListReady();
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    // Stored before the ad is requested, so that a reward reported from inside ShowRewardAd
    // already finds its receiver. A second request replaces the receiver even if the first video
    // has not finished.
    rewardResultMessTarget = target;
    AdNetworkManager* ads = AdNetworkManager::Instance();
    if (!ads) {
        engine::LogWarning("WatchRewardAd: the ad network is gone; no rewarded video is shown");
        return;
    }
    // The reward may arrive after this façade is gone (quit); then nobody is paid.
    ads->ShowRewardAd([] {
        if (SDKManager* sdk = instance.get()) sdk->WatchRewardAdComplete();
    });
}

void SDKManager::WatchRewardAdComplete() {
    // Null covers both a video started without a receiver and a receiver destroyed while the video
    // was running.
    SDKComponent* target = rewardResultMessTarget.get();
    if (!target) {
        engine::LogError("Null Error rewardResultMessTarget" + GameTimeText());
        return;
    }
    // The hook is overridden by game components, so whatever it throws is logged here and does not
    // run on into the ad network's callback. The second handler takes thrown objects that are not
    // std::exception and so have no message.
    try {
        target->OnRewardAdCompleted();
    } catch (const std::exception& e) {
        engine::LogError(std::string("OnRewardAdCompleted failed: ") + e.what(), target);
    } catch (...) {
        engine::LogError("OnRewardAdCompleted failed", target);
    }
}

// Tries the kinds in a fixed order and returns after the first one that is ready, so at most one
// is requested per call. Automatic detection is switched off for the shows, because it could swap
// one house kind for the other after this function has already chosen.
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
        HouseAds::Current().ShowMoreGamesListNow();
        return;
    }
    if (sdk->IsInterstitialHouseAdReady()) {
        count("house interstitial popup times {0}");
        sdk->ShowInterstitialAds(InterstitialAdsType::InterstitialHouseAd, false);
        return;
    }
    if (sdk->IsFullScreenInterstitialHouseAdReady()) {
        // Both house kinds are counted under the same text, so their numbers add up in one
        // counter.
        count("house interstitial popup times {0}");
        sdk->ShowInterstitialAds(InterstitialAdsType::FullScreenInterstitialHouseAd, false);
        return;
    }
    // The switch is tested here because WatchRewardAd does not look at it, whereas
    // ShowInterstitialAds does so itself.
    if (sdk->isNetworkInterstitialOpen && allowUseRewardAdForInterstitial && sdk->IsRewardAdReady()) {
        count("reward interstitial popup times {0}");
        // No component asked for this video. The null target also replaces any earlier receiver,
        // so that one is not paid for a video standing in for an interstitial.
        sdk->WatchRewardAd(nullptr);
        return;
    }
    engine::Log("ShowInterstitialAdByCheckAllAdTypes: no full-screen ad ready --> Time : " + GameTimeText());
}

// Lets the field set in the template decide whether an unavailable kind may be replaced.
void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    // Logged before the switch is tested, so a request that the switch suppresses still leaves a
    // trace.
    engine::Log(std::string("ShowInterstitialAds : ") + BoolText(isNetworkInterstitialOpen) +
                " --> ad type :" + EnumName(adType) +
                ", interstital Ad State: " + BoolText(IsInterstitialAdReady()) +
                ", autoDetectAdStateAndChangeType:" + BoolText(autoDetectAdStateAndChangeType) +
                ", --> Time : " + GameTimeText());
    if (!isNetworkInterstitialOpen) return;
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    if (adType == InterstitialAdsType::InterstitialAd) {
        // The network kind is passed on without a readiness test; detection returns it unready
        // when nothing else is ready either.
        if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->ShowInterstitialAds();
        return;
    }
    // The house kinds show only while promotion is on, and each only when it is ready.
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    if (!promotion || !promotion->enablePromot()) return;
    if (adType == InterstitialAdsType::InterstitialHouseAd)
        HouseAds::Current().ShowInterstitial();
    else
        HouseAds::Current().ShowFullScreenInterstitial();
}

void SDKManager::UseRandomSource(std::function<int()> draw) {
    RandomSource() = std::move(draw);
}

// Picks in two steps: an unready source gives way to a ready kind, then a house result may change
// to the other house kind. With no network ad, both house kinds ready and InterstitialAd asked
// for, the first step gives InterstitialHouseAd; a draw of 30 then turns it into
// FullScreenInterstitialHouseAd, while a draw of 80 keeps it. If nothing is ready, the source
// comes back unchanged.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
    using T = InterstitialAdsType;
    // Readiness is read once, so the choice, the swap and the log line rest on the same answers.
    const bool a = IsInterstitialAdReady();
    const bool b = IsInterstitialHouseAdReady();
    const bool c = IsFullScreenInterstitialHouseAdReady();
    T result = sourceAdType;
    switch (sourceAdType) {
        case T::InterstitialAd:
            if (!a) result = b ? T::InterstitialHouseAd : c ? T::FullScreenInterstitialHouseAd : T::InterstitialAd;
            break;
        case T::InterstitialHouseAd:
            if (!b) result = c ? T::FullScreenInterstitialHouseAd : a ? T::InterstitialAd : T::InterstitialHouseAd;
            break;
        case T::FullScreenInterstitialHouseAd:
            if (!c) result = b ? T::InterstitialHouseAd : a ? T::InterstitialAd : T::FullScreenInterstitialHouseAd;
            break;
    }
    // Draws 0 to 50 swap, which is 51 of the 100 values. A network result skips the draw
    // altogether, so an injected source is not consumed for it.
    if (result != T::InterstitialAd && DrawPercent() <= 50) {
        // The swap needs the other house kind to be ready. The else matters: with both ready, two
        // separate tests would swap the kind and then swap it straight back.
        if (result == T::FullScreenInterstitialHouseAd && b) result = T::InterstitialHouseAd;
        else if (result == T::InterstitialHouseAd && c) result = T::FullScreenInterstitialHouseAd;
    }
    engine::Log(std::string("DetectTargetAdType: Ad State ") + BoolText(a) + ", " + BoolText(b) + ", " +
                BoolText(c) + ", SourceType" + EnumName(sourceAdType) + ", TargetType " + EnumName(result) +
                " -- -> Time : " + GameTimeText());
    return result;
}

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::Log(std::string("LoadBannerAd : ") + BoolText(isNetworkBannerOpen) + " --> Hide : " + BoolText(hide) +
                " --> Time :" + GameTimeText());
    if (!isNetworkBannerOpen) return;
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::Log(std::string("ShowBanner : ") + BoolText(isNetworkBannerOpen) + "--> Time :" + GameTimeText());
    if (!isNetworkBannerOpen) return;
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->ShowBannerAd(options);
}

// Hiding and destroying do not test the banner switch, so a banner already up can still be taken
// down after the switch goes off.
void SDKManager::HideBannerAd() {
    engine::Log("HideBannerAd : --> Time :" + GameTimeText());
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::Log("DestroyBannerAd : --> Time :" + GameTimeText());
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->DestroyBannerAd();
}

void SDKManager::LockBanner(engine::GameObject* item) {
    AdNetworkManager::LockBanner(item);
    HouseAds::Current().HideBanner();
}

void SDKManager::Update() {
    // The reference gives null when no screen is forcing the house banner or its object is gone;
    // the check then leaves the place to the network banner.
    CheckPromotBannerState(specialPromotBannerOptionBanenr.get());
}

namespace {

// The test keeps the per-frame check from hiding a banner that is already hidden.
void HideHouseBanner(HouseAds& house) {
    if (house.IsBannerShowing()) house.HideBanner();
}

std::string ForcingName(const engine::Ref<engine::GameObject>& forcing) {
    return forcing ? forcing->name : std::string(" null");
}

}  // namespace

// Compares first and overwrites only on a difference, so a change is reported once: a move to TOP
// returns false and is stored, and the same call on the next frame returns true. Positions other
// than TOP become Botton.
bool SDKManager::CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                    PromotBannerShowOptions& houseOptions) {
    PromotBannerShowOptions wanted;
    wanted.Position = position == AdBannerPosition::TOP ? PromotBannerPosition::Top : PromotBannerPosition::Botton;
    wanted.Size = size;
    if (houseOptions == wanted) return true;
    houseOptions = wanted;
    return false;
}

void SDKManager::CheckPromotBannerState(engine::GameObject* forcingObject) {
    HouseAds& house = HouseAds::Current();
    // Reads the bare reference rather than calling Instance, so this check never makes a façade.
    SDKManager* sdk = instance.get();
    if (!sdk || !sdk->isNetworkBannerOpen || !AdNetworkManager::IsWantShowShowBanner()) {
        HideHouseBanner(house);
        return;
    }
    // While the network banner loads, the house banner fills its place whatever screen is up.
    if (!AdNetworkManager::IsWaitingLoadingBanner()) {
        if (!forcingObject) {
            HideHouseBanner(house);
            return;
        }
        if (!house.IsBannerReady()) {
            // With no house banner to show, the forcing object gives up its lock, so that it does
            // not hold the network banner back for nothing.
            UnLockBanner(forcingObject);
            HideHouseBanner(house);
            return;
        }
        // With no lock present the forcing object takes one. Where locks exist, the house banner
        // goes on only if the wrapper reports a wait by this very object; otherwise another
        // panel's lock wins and the banner is hidden.
        if (!AdNetworkManager::HasLockByItems()) {
            // LockBanner hides the house banner too, so the last step of this pass has to bring it
            // up again.
            LockBanner(forcingObject);
        } else if (!AdNetworkManager::IsWaitingBySpecialItem(forcingObject)) {
            HideHouseBanner(house);
            return;
        }
    }
    // Evaluated outside the condition below, so the shared options follow the network banner's
    // placement even on passes that show nothing.
    const bool unchanged = CheckBannerOptions(AdNetworkManager::preBannerPosition(),
                                              AdNetworkManager::preBannerSize(), HouseAds::SharedBannerOptions());
    // Shows only when the placement changed or the banner is not up, which avoids a fresh show on
    // every frame.
    if ((!unchanged || !house.IsBannerShowing()) && house.IsBannerReady()) house.ShowBanner();
}

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::Log(std::string("AddSpecialPromotBannerOption ") + SDKBannerAdComponent::OptionName(target->promotBannerOption) +
                " --> Pre Special" + ForcingName(specialPromotBannerOptionBanenr) + " --> Time " + GameTimeText());
    // The last forcing component takes the single slot from an earlier one. A component with the
    // option None is logged and changes nothing.
    if (target->promotBannerOption != SDKBannerAdComponent::PromotBannerOption::None)
        specialPromotBannerOptionBanenr = target->gameObject();
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
    if (!target) return;
    engine::Log(std::string("RemoveSpecialPromotBannerOption ") +
                SDKBannerAdComponent::OptionName(target->promotBannerOption) + " --> Pre Special" +
                ForcingName(specialPromotBannerOptionBanenr) + " --> Time " + GameTimeText());
    // Only the current holder may clear the slot. If A is added, then B, removing A leaves B in
    // charge. The unlock comes before the reset because the reference still supplies the object.
    if (specialPromotBannerOptionBanenr && specialPromotBannerOptionBanenr.get() == target->gameObject()) {
        UnLockBanner(specialPromotBannerOptionBanenr.get());
        specialPromotBannerOptionBanenr.reset();
    }
}

// The two views have different sources: the launch list asks the house ads whether its panel is
// ready, the other asks the promotion client whether its list has loaded.
bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
    if (dialogType == MoreGameDialogType::SplashMoreGameList) return IsMoreGamesListReady();
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    return promotion && promotion->hasLoadPromotGameList();
}

bool SDKManager::GetPreLoadInterstitialAdsInfo(std::shared_ptr<engine::Sprite>&, std::string&) {
    return false;
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
    // A keyword of "menu" is counted as "menu tap times {0}"; an empty one is not counted. The tap
    // counts whichever page opens afterwards.
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(std::string(keyWrod) + " tap times {0}");
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    if (publisherPageFlag || !promotion || !promotion->hasLoadPromotGameList())
        GoToPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::OpenGameList(MoreGameDialogType dialogType) {
    engine::Log("OpenGameList");
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    // With promotion off nothing opens, and there is no fallback to the publisher page at this
    // point.
    if (!promotion || !promotion->enablePromot()) return;
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        // A list that does not become ready in time gives way to the publisher page.
        HouseAds::Current().ShowMoreGamesList([] {
            // The callback captures nothing and looks the façade up again, because the wait for
            // the list may outlast this object.
            if (SDKManager* sdk = instance.get()) sdk->GoToPublisherPage();
        });
    } else {
        HouseAds::Current().OpenMoreGamesWindow();
    }
}

// Does not bring the house banner back; the next Update decides that.
void SDKManager::UnLockBanner(engine::GameObject* item) {
    AdNetworkManager::UnLockBanner(item);
}

void SDKManager::FreashSDKComponents() {
    for (SDKComponent* component : engine::FindObjectsOfType<SDKComponent>()) component->FreashData();
}

void SDKManager::GoToPublisherPage() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    // The promotion client's address is used only while promotion is on; in the other cases the
    // publisher info object opens its own page.
    if (!promotion || promotion->promotFlag.account_url.empty() || !promotion->enablePromot()) {
        if (publisherInfos) publisherInfos->GoToPublisherPage();
        return;
    }
    // A link from the server opens only as a store link.
    OpenAllowedLink(promotion->promotFlag.account_url, "GoToPublisherPage");
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (publisherInfos) publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (publisherInfos) publisherInfos->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    // Unlike the publisher page, the rating link does not depend on promotion being on, only on
    // the client having an address.
    if (!promotion || promotion->promotFlag.game_url.empty()) {
        if (appInfos) appInfos->ShowGameRatePage();
        return;
    }
    // The flag is set before the link is handed over, so it does not depend on what becomes of the
    // link.
    SetRatemeDisabled(true);
    OpenAllowedLink(promotion->promotFlag.game_url, "ShowGameRatePage");
}

std::string SDKManager::GetGameMarketUrl() {
    PromotSystem::PromotSystemManagers* promotion = Promotion();
    if (promotion && !promotion->promotFlag.game_url.empty()) return promotion->promotFlag.game_url;
    // With neither a client address nor an info object the result is an empty string, which
    // callers must be ready for.
    return appInfos ? appInfos->GetGameMarketUrl() : std::string();
}

bool SDKManager::IsRatemeDisabled() const {
    if (appInfos) return appInfos->IsRatemeDisabled();
    // Without the info object the flag lives directly in the preferences: a missing key reads as
    // 0, not disabled, and only an exact 1 counts as disabled, matching what SetRatemeDisabled
    // writes.
    return engine::Prefs::GetInt(kRatemeDisabledKey, 0) == 1;
}
void SDKManager::SetRatemeDisabled(bool disabled) {
    if (appInfos) appInfos->SetRatemeDisabled(disabled);
    else engine::Prefs::SetInt(kRatemeDisabledKey, disabled ? 1 : 0);
}
void SDKManager::ResetRateme() {
    SetRatemeDisabled(false);
}

// The reward receiver and the forcing banner object are left out, since calls set them while the
// game runs.
void SDKManager::Describe(engine::TypeBuilder<SDKManager>& t) {
    t.Base<engine::Script>();
    t.Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds);
    t.Field("isNetworkBannerOpen", &SDKManager::isNetworkBannerOpen);
    t.Field("isNetworkInterstitialOpen", &SDKManager::isNetworkInterstitialOpen);
    t.Field("appInfos", &SDKManager::appInfos);
    t.Field("publisherInfos", &SDKManager::publisherInfos);
    t.Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);
    t.Method("FreashSDKComponents", &SDKManager::FreashSDKComponents);
}
