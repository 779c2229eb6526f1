/*
 * Requests a banner when the component starts and gives it up when it is disabled. LoadBannerAd
 * shows a ready banner or loads one, then registers the component with SDKManager; CloseBanner
 * hides or replaces the banner and removes the component. FreashData picks one of the two by the
 * manager's isNetworkBannerOpen.
 */
#include "services/screens/SDKBannerAdComponent.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/SDKManager.h"

namespace {

// Held as a system of the current World, so the flag is shared by the banner components of that
// world and begins false.
struct BannerComponentRun {
    explicit BannerComponentRun(engine::World&) {}
    bool hasInitNetworkBanner = false;
};

}  // namespace

bool SDKBannerAdComponent::hasInitNetworkBanner() {
    return engine::World::Current().GetSystem<BannerComponentRun>().hasInitNetworkBanner;
}

void SDKBannerAdComponent::setHasInitNetworkBanner(bool value) {
    engine::World::Current().GetSystem<BannerComponentRun>().hasInitNetworkBanner = value;
}

const char* SDKBannerAdComponent::OptionName(PromotBannerOption option) {
    return option == PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

void SDKBannerAdComponent::Start() {
    LoadBannerAd();
}

// Enabling again does nothing: a screen shown again gets its banner from FreashData or a new
// component.
void SDKBannerAdComponent::OnDisable() {
    CloseBanner();
}

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // The first request in a run loads with this screen's options even if a banner is ready. Later
    // ones show directly when a banner is ready for ShowOption.
    if (hasInitNetworkBanner() && sdk->IsBannerAdReady(ShowOption)) {
        sdk->ShowBannerAd(ShowOption);
    } else {
        setHasInitNetworkBanner(true);
        sdk->LoadBannerAd(ShowOption, false);
    }
    sdk->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    SDKManager* sdk = SDKManager::Existing();
    if (!sdk) return;
    if (destroyToClose) {
        sdk->DestroyBannerAd();
        // True asks for the replacement to be loaded hidden, where LoadBannerAd passes false.
        sdk->LoadBannerAd(ShowOption, true);
    } else {
        sdk->HideBannerAd();
    }
    sdk->RemoveSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::FreashData() {
    SDKManager* sdk = SDKManager::Instance();
    // With no manager this falls to CloseBanner, which looks for one itself and returns if there
    // is none.
    if (sdk && sdk->isNetworkBannerOpen)
        LoadBannerAd();
    else
        CloseBanner();
}

void SDKBannerAdComponent::Describe(engine::TypeBuilder<SDKBannerAdComponent>& t) {
    t.Base<SDKComponent>();
    t.Field("ShowOption", &SDKBannerAdComponent::ShowOption);
    t.Field("destroyToClose", &SDKBannerAdComponent::destroyToClose);
    t.Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption);
    t.Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd);
    t.Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
}
