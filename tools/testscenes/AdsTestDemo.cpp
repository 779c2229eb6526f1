/*
 * Connects a panel of toggles and buttons to the two ad services. Start copies the services'
 * current switches into the toggles and puts a hook on the manager's trace callback; the Toggle
 * methods write changes back, and the button methods pass straight through to a service. Trace
 * lines and reward notices both end up in Append, which numbers them for the console. A missing
 * service, toggle or console turns the step that needs it into a no-op. OnDisable undoes the hook,
 * so it has to run while the manager still holds it.
 */
#include "tools/testscenes/AdsTestDemo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/SDKManager.h"
#include "services/ads/AdNetworkManager.h"
#include "ui/scroll/ScrollableText.h"

void AdsTestDemo::Start() {
    // A manager that is already set is kept; the singleton is only the fallback.
    if (!manager) manager = AdNetworkManager::Instance();
    SDKManager* sdk = SDKManager::Instance();
    if (manager) {
        // Set without notifying, so that showing the current state does not run the toggle's
        // change handler.
        if (networkDebugLog) networkDebugLog->SetIsOnWithoutNotify(manager->showDebugLog);
        if (autoRefetch) autoRefetch->SetIsOnWithoutNotify(manager->autoRefetchWhileFetchFail);
    }
    if (sdk && showHouseadWhileNoAds) showHouseadWhileNoAds->SetIsOnWithoutNotify(sdk->showHouseAdWhileNoInterstitialAds);
    // Hooking a second time would save our own lambda as the previous hook, and every trace line
    // would then be appended twice.
    if (manager && !listening_) {
        previousLog_ = manager->additionLogInfo;
        engine::Ref<AdsTestDemo> self(this);
        // The lambda gets its own copy of the earlier hook, so it does not depend on the member
        // that OnDisable empties.
        auto previous = previousLog_;
        manager->additionLogInfo = [self, previous](const std::string& text) {
            if (previous) previous(text);
            if (self) self->Append(text);
        };
        listening_ = true;
    }
}

void AdsTestDemo::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (manager) manager->additionLogInfo = std::move(previousLog_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; this also
    // drops the saved hook when there was no manager to give it back to.
    previousLog_ = nullptr;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (manager) manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->showHouseAdWhileNoInterstitialAds = flag;
}

// The local network has no adapters to debug: the wrapper's own trace switch is all there is.
void AdsTestDemo::ToggleNetworkDebug(bool flag) {
    if (manager && flag != manager->showDebugLog) manager->showDebugLog = flag;
}

void AdsTestDemo::ValidateIntegration() {
    if (manager) manager->validateIntegration();
}

void AdsTestDemo::FetchAds() {
    if (manager) manager->FetchAds();
}

void AdsTestDemo::ShowBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowBannerAd(BannerShowOptions{});
}

// Same request as ShowBannerAd, with no check here that a banner has been loaded.
void AdsTestDemo::DisplayBanenrWithoutLoad() { ShowBannerAd(); }

void AdsTestDemo::LoadBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->LoadBannerAd(BannerShowOptions{}, false);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->DestroyBannerAd();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(this);
}

void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::Append(std::string_view text) {
    // The prefix is the message count before this line is added: an empty console gives "0--> ",
    // one holding three messages gives "3--> ".
    if (console) console->Append(std::to_string(console->messages.size()) + "--> " + std::string(text));
}

// The strings are the reflected names and match the members' spelling exactly, so a rename has to
// change both. The hook state is left unregistered.
void AdsTestDemo::Describe(engine::TypeBuilder<AdsTestDemo>& t) {
    t.Base<SDKComponent>();
    t.Field("console", &AdsTestDemo::console);
    t.Field("manager", &AdsTestDemo::manager);
    t.Field("networkDebugLog", &AdsTestDemo::networkDebugLog);
    t.Field("autoRefetch", &AdsTestDemo::autoRefetch);
    t.Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds);
    t.Method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch);
    t.Method("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd);
    t.Method("ToggleNetworkDebug", &AdsTestDemo::ToggleNetworkDebug);
    t.Method("ValidateIntegration", &AdsTestDemo::ValidateIntegration);
    t.Method("FetchAds", &AdsTestDemo::FetchAds);
    t.Method("ShowBannerAd", &AdsTestDemo::ShowBannerAd);
    t.Method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad);
    t.Method("LoadBannerAd", &AdsTestDemo::LoadBannerAd);
    t.Method("HideBannerAd", &AdsTestDemo::HideBannerAd);
    t.Method("DestoryBanner", &AdsTestDemo::DestoryBanner);
    t.Method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd);
    t.Method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd);
    t.Method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo);
}
