/*
 * Connects the page's dropdowns, toggle and buttons to the promotion manager, the banner item, the
 * more-games list and the interstitial ads. Start fetches the manager and delays InitItems, which
 * fills each control from the current settings and then listens for changes. A platform or bundle
 * change is written to the manager, which is then initialised again; a banner change is written to
 * ShowOption and the banner is closed and loaded anew. Results of the more-games list come back
 * through callbacks and are shown as tips.
 */
#include "tools/testscenes/PromotSystemDemo.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "kits/tween/Tweens.h"
#include "services/SDKManager.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/screen/PromotMoreGamesList.h"
#include "services/screens/SDKBannerAdComponent.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

using PromotSystem::PromotDebug;
using PromotSystem::PromotMoreGamesList;
using PromotSystem::PromotSystemManagers;

namespace {

const char* BoolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void PromotSystemDemo::Start() {
    // Replaces whatever the registered manager field held. The result may be null, so each use of
    // manager tests it.
    manager = PromotSystemManagers::Instance();
    engine::Ref<PromotSystemDemo> self(this);
    kits::Tweens::DelayedCall(kInitItemsDelay, [self] {
        // The page may be gone when the delay ends, so the Ref is tested before the call.
        if (self) self->InitItems();
    });
}

void PromotSystemDemo::InitItems() {
    engine::Ref<PromotSystemDemo> self(this);
    // Each block checks just the references it needs, so a scene may leave out some controls and
    // the others still work. Controls are filled before their listener is added, so that filling
    // them cannot reach the change handlers and restart the manager or reload the banner.
    if (platform && manager) {
        platform->Init(manager->platform());
        platform->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangePlatform(item); });
    }
    if (bundleDrowDown && manager) {
        bundleDrowDown->Init(manager->bundle());
        bundleDrowDown->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangeBundle(item); });
    }
    if (bannerType && bannerAdItem) {
        bannerType->Init(bannerAdItem->ShowOption.Size);
        bannerType->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerType(item); });
    }
    if (bannerPosition && bannerAdItem) {
        bannerPosition->Init(bannerAdItem->ShowOption.Position);
        bannerPosition->ValueChangeEvent.AddListener(
            [self](DropDownItem* item) { if (self) self->ChangeBannerPosition(item); });
    }
    if (CullInstallFlagToggle && manager) {
        CullInstallFlagToggle->SetIsOnWithoutNotify(manager->cullInstalledGames());
        // The listener holds the manager instead of this page, as it needs nothing else from here.
        engine::Ref<PromotSystemManagers> client = manager;
        CullInstallFlagToggle->onValueChanged.AddListener([client](bool flag) {
            if (client) client->SetCullInstallFlag(flag);
        });
    }
}

void PromotSystemDemo::ChangePlatform(DropDownItem* item) {
    if (!manager || !item) return;
    PromotSystem::PromotPlatformType value{};
    // An item that gives no platform value leaves the manager untouched, with no new
    // initialisation.
    if (!item->TryGetEnumValue(value)) return;
    // The platform is set first so that the initialisation in Init runs with the new value.
    manager->setPlatform(value);
    Init();
}

void PromotSystemDemo::Init() {
    if (manager) manager->Init(true);
}

void PromotSystemDemo::AddBundle() {
    if (!bundleInput || !bundleDrowDown) return;
    const std::string bundle = bundleInput->text();
    // Works on a copy of the list and passes it back through Init together with the current value.
    // A name already present is not added twice: with "a" and "b" listed, entering "b" keeps two
    // items and entering "c" makes three. Init runs in both cases.
    std::vector<std::string> items = bundleDrowDown->itemList;
    if (std::find(items.begin(), items.end(), bundle) == items.end()) items.push_back(bundle);
    bundleDrowDown->Init(items, bundleDrowDown->Value());
}

void PromotSystemDemo::ChangeBundle(DropDownItem* item) {
    if (item) ChangeBundle(item->Value());
}

void PromotSystemDemo::ChangeBundle(const std::string& bundle) {
    if (!manager) return;
    manager->setBundle(bundle);
    manager->Init(true);
}

// Guard for the banner methods: logs and returns false when no banner item is set.
bool PromotSystemDemo::RequireBannerItem() {
    if (bannerAdItem) return true;
    engine::LogError("PromotSystemDemo: the banner item is not set", this);
    return false;
}

void PromotSystemDemo::ChangeBannerType(DropDownItem* item) {
    // Returning here keeps a missing item to one log line; going on to CheckReload would log again
    // for the close and for the load.
    if (!RequireBannerItem()) return;
    PromotBannerType size{};
    // If no size can be read from the item, the old one stays, but the banner is still reloaded.
    // ChangeBannerPosition works the same way, unlike ChangePlatform, which stops.
    if (item && item->TryGetEnumValue(size)) bannerAdItem->ShowOption.Size = size;
    CheckReload();
}

void PromotSystemDemo::ChangeBannerPosition(DropDownItem* item) {
    if (!RequireBannerItem()) return;
    AdBannerPosition position{};
    if (item && item->TryGetEnumValue(position)) bannerAdItem->ShowOption.Position = position;
    CheckReload();
}

void PromotSystemDemo::CheckReload() {
    // The old banner is closed before the new one is requested. LoadBannerAd takes no arguments,
    // so changes have to be in ShowOption before this runs.
    HideBannerAd();
    ShowBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
    if (RequireBannerItem()) bannerAdItem->CloseBanner();
}

void PromotSystemDemo::ShowBannerAd() {
    if (RequireBannerItem()) bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    // Does not return here, so the trace line below is written with or without a list.
    if (!list) PromotDebug::LogError("Null Promot MoreGames List", this);
    PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout", this);
    if (list) list->InitWithCheckTimeout(list->defaultMaxTimeout);
}

void PromotSystemDemo::MoreGameList_ShowWithDelay() {
    // Starts the list's timed initialisation before asking it to show; the false passed next means
    // the timeout is not forced.
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) PromotDebug::LogError("Null Promot MoreGames List", this);
    PromotDebug::LogError(std::string("MoreGameList_ShowAndCheck,  forceTimeOut") + BoolText(forceTimeOut), this);
    if (!list) return;
    // Built now and captured by value, because the callbacks may run after this method has
    // returned; the flag in the text tells which call a tip belongs to.
    const std::string header = std::string("Show MoreGameList With forceTimeOut:") + BoolText(forceTimeOut);
    engine::Ref<PromotSystemDemo> self(this);
    list->ShowAndCheck([self, header] { if (self) self->ShowTip(header + " Success"); },
                       [self, header] { if (self) self->ShowTip(header + " Fail"); }, forceTimeOut);
}

void PromotSystemDemo::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] {
        // The box is looked up when the button is pressed, and may no longer exist then.
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
}

void PromotSystemDemo::SendEmail() {
    if (!startHead || !targetEmail) {
        engine::LogError("PromotSystemDemo.SendEmail: the link fields are not set", this);
        return;
    }
    // The two texts are joined with nothing between them, so startHead has to hold the whole
    // beginning of the link, including a scheme's colon as in "mailto:".
    const std::string link = startHead->text() + targetEmail->text();
    engine::Log("SendEmail:" + link + " --> Time " + std::to_string(engine::Time::time), this);
    engine::Application::OpenURL(link);
}

void PromotSystemDemo::Describe(engine::TypeBuilder<PromotSystemDemo>& t) {
    t.Base<engine::Script>();
    t.Field("manager", &PromotSystemDemo::manager);
    t.Field("platform", &PromotSystemDemo::platform);
    t.Field("bundleDrowDown", &PromotSystemDemo::bundleDrowDown);
    t.Field("bannerType", &PromotSystemDemo::bannerType);
    t.Field("bannerPosition", &PromotSystemDemo::bannerPosition);
    t.Field("bundleInput", &PromotSystemDemo::bundleInput);
    t.Field("startHead", &PromotSystemDemo::startHead);
    t.Field("targetEmail", &PromotSystemDemo::targetEmail);
    t.Field("bannerAdItem", &PromotSystemDemo::bannerAdItem);
    t.Field("CullInstallFlagToggle", &PromotSystemDemo::CullInstallFlagToggle);
    t.Method("InitItems", &PromotSystemDemo::InitItems);
    t.Method("Init", &PromotSystemDemo::Init);
    t.Method("AddBundle", &PromotSystemDemo::AddBundle);
    // ChangeBundle has two overloads, so its name alone would not say which to bind;
    // ChangeBundleByName is registered under that name instead.
    t.Method("ChangeBundle", &PromotSystemDemo::ChangeBundleByName);
    t.Method("CheckReload", &PromotSystemDemo::CheckReload);
    t.Method("HideBannerAd", &PromotSystemDemo::HideBannerAd);
    t.Method("ShowBannerAd", &PromotSystemDemo::ShowBannerAd);
    t.Method("ShowInterstitialAds", &PromotSystemDemo::ShowInterstitialAds);
    t.Method("MoreGamesList_InitWithCheckTimeout", &PromotSystemDemo::MoreGamesList_InitWithCheckTimeout);
    t.Method("MoreGameList_ShowWithDelay", &PromotSystemDemo::MoreGameList_ShowWithDelay);
    t.Method("MoreGameList_ShowAndCheck", &PromotSystemDemo::MoreGameList_ShowAndCheck);
    t.Method("ShowTip", &PromotSystemDemo::ShowTipBound);
    t.Method("SendEmail", &PromotSystemDemo::SendEmail);
}
